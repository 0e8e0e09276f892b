<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Запуск: %1 [параметры]
Zembrit: столбики из четырёх цветных клеток падают в колодец;
четыре и более клеток одного цвета в ряд исчезают.

Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию и выйти.
  --patterns     Отметить каждую цветную клетку своим знаком, чтобы клетки
                 различались и без цвета.
</source>
        <extracomment>%1: the program&apos;s name. The options&apos; descriptions start in one column.</extracomment>
        <translation>Ús: %1 [opcions]
Zembrit: columnes de quatre caselles de colors cauen dins d'un pou;
quatre o més caselles del mateix color en línia desapareixen.

Opcions:
  -h, --help     Mostra aquesta ajuda i surt.
  -v, --version  Mostra la versió i surt.
  --patterns     Marca cada casella de color amb un símbol propi, perquè les
                 caselles es distingeixin també sense els colors.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>opció desconeguda «%1».</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>opcions no vàlides.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>l'opció «%1» necessita un valor.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>l'opció «%1» no admet cap valor.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>argument inesperat «%1».</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Proveu «%1 --help» per a obtenir més informació.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>error d'escriptura</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>No s'han pogut desar els rècords!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Com us dieu?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Aquest nom no està permès.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Aquest nom és massa llarg!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>La taula de rècords no pot desar aquest caràcter: %1</numerusform>
            <numerusform>La taula de rècords no pot desar aquests caràcters: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>La taula de rècords desarà el nom així. Conserveu-lo o modifiqueu-lo:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Aquest nom és massa llarg: a la taula de rècords ocupa %n caràcter, i com a màxim n'hi caben 14.</numerusform>
            <numerusform>Aquest nom és massa llarg: a la taula de rècords ocupa %n caràcters, i com a màxim n'hi caben 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Aquest nom no té cap caràcter que la taula de rècords pugui desar.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Nou rècord: %n punt!</numerusform>
            <numerusform>Nou rècord: %n punts!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>No s'ha trobat el fitxer!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>No s'ha trobat el camí!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>S'ha denegat l'accés!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>No hi ha prou memòria!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>El format del fitxer EXE no és vàlid, o la imatge del fitxer EXE a la memòria està malmesa!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>S'ha produït una infracció d'ús compartit en un recurs compartit!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>L'associació del fitxer és incompleta o no és vàlida!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>S'ha esgotat el temps d'espera del servidor DDE!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>La transacció DDE ha fallat!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>El servidor DDE està ocupat!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>No hi ha cap aplicació configurada per a obrir aquest enllaç!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>No s'ha trobat la DLL!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Error desconegut!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Quant a Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Les fletxes amunt i avall canvien l'ordre dels colors, les fletxes esquerra i dreta mouen la columna i la barra espaiadora la fa caure.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versió %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Desenvolupadors de Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Comença una partida</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Posa en pausa o reprèn</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Quant a Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Mostra els rècords</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Surt del programa</translation>
    </message>
    <message>
        <source>%1 (%2) - %3;</source>
        <extracomment>A command&apos;s line in the About window: %1 is its letter on the Russian layout, %2 the Latin letter on the same key, %3 what it does. In every language but Russian name only the key the player presses: &quot;%2 - %3;&quot; (&quot;G - Start a game;&quot;).</extracomment>
        <translation>%2 - %3;</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Игра окончена!</source>
        <translation>Fi de la partida!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Juga</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rècords</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>La vostra puntuació:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>La vostra puntuació</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Àrea de joc</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Joc en pausa</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>El joc continua</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Rècords</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Encara no hi ha rècords. Jugueu primer una partida!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>No s'han pogut llegir els rècords!</translation>
    </message>
</context>
</TS>
