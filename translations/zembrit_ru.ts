<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru_RU">
<context>
    <name>NameEntry</name>
    <message numerus="yes">
        <location filename="../src/records/saverecord.cpp" line="+104"/>
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader as the name entry opens, and its description.</extracomment>
        <translation>
            <numerusform>Новый рекорд: %n очко!</numerusform>
            <numerusform>Новый рекорд: %n очка!</numerusform>
            <numerusform>Новый рекорд: %n очков!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: the characters of the name in the form the records file holds it.</extracomment>
        <translation>
            <numerusform>Слишком длинно: в таблице рекордов это имя займёт %n знак, а можно не больше 14.</numerusform>
            <numerusform>Слишком длинно: в таблице рекордов это имя займёт %n знака, а можно не больше 14.</numerusform>
            <numerusform>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the records file cannot hold in any form, an invisible one by its code (U+200D).</extracomment>
        <translation>
            <numerusform>Таблица рекордов не может хранить этот знак: %1</numerusform>
            <numerusform>Таблица рекордов не может хранить эти знаки: %1</numerusform>
            <numerusform>Таблица рекордов не может хранить эти знаки: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
