<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="ru_RU">
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;Пуск</source>
        <translation>&amp;Komenci</translation>
    </message>
</context>
</TS>
