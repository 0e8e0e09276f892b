<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru_RU">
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
        <translation>Aufruf: %1 [Optionen]
Zembrit: Säulen aus vier farbigen Steinen fallen in einen Schacht;
vier oder mehr Steine einer Farbe in einer Reihe verschwinden.

Optionen:
  -h, --help     Diese Hilfe anzeigen und beenden.
  -v, --version  Die Version anzeigen und beenden.
  --patterns     Jeden farbigen Stein mit einem eigenen Symbol kennzeichnen,
                 damit die Steine auch ohne ihre Farben zu unterscheiden sind.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>ungültige Optionen.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>Option „%1“ benötigt einen Wert.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>Option „%1“ erlaubt keinen Wert.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Weitere Informationen erhalten Sie mit „%1 --help“.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Die Highscores konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Wie heißen Sie?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Dieser Name ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Dieser Name ist zu lang!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Die Highscore-Liste kann dieses Zeichen nicht speichern: %1</numerusform>
            <numerusform>Die Highscore-Liste kann diese Zeichen nicht speichern: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>So wird der Name in der Highscore-Liste gespeichert. Behalten Sie ihn oder ändern Sie ihn:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Dieser Name ist zu lang: In der Highscore-Liste hat er %n Zeichen, erlaubt sind höchstens 14.</numerusform>
            <numerusform>Dieser Name ist zu lang: In der Highscore-Liste hat er %n Zeichen, erlaubt sind höchstens 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Dieser Name enthält kein Zeichen, das die Highscore-Liste speichern kann.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Neuer Highscore: %n Punkt!</numerusform>
            <numerusform>Neuer Highscore: %n Punkte!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Pfad nicht gefunden!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Zugriff verweigert!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Nicht genügend Arbeitsspeicher!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Ungültiges EXE-Dateiformat oder beschädigtes Abbild der EXE-Datei im Speicher!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Bei einer freigegebenen Ressource ist eine Freigabeverletzung aufgetreten!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Unvollständige oder ungültige Dateizuordnung!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Zeitüberschreitung beim DDE-Server!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>Der DDE-Server ist beschäftigt!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Für diesen Link ist kein Programm zum Öffnen eingerichtet!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL nicht gefunden!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Unbekannter Fehler!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Über Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Mit den Pfeiltasten nach oben und unten wechseln Sie die Farben, mit links und rechts verschieben Sie die Säule, mit der Leertaste lassen Sie sie fallen.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Die Entwickler von Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pausieren oder fortsetzen</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Über Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Highscores anzeigen</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Programm beenden</translation>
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
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Highscores</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Ihre Punkte:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Ihre Punkte</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Spiel angehalten</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Spiel fortgesetzt</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Noch keine Highscores. Spielen Sie zuerst eine Runde!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Die Highscores konnten nicht gelesen werden!</translation>
    </message>
</context>
</TS>
