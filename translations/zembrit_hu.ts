<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="ru_RU">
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
        <translation>Használat: %1 [kapcsolók]
Zembrit: négy színes kockából álló oszlopok hullanak a kútba;
az egy vonalban álló négy vagy több azonos színű kocka eltűnik.

Kapcsolók:
  -h, --help     Megjeleníti ezt a súgót, majd kilép.
  -v, --version  Megjeleníti a verziót, majd kilép.
  --patterns     Minden színes kockát saját jellel jelöl meg, hogy a kockák
                 színek nélkül is megkülönböztethetők legyenek.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>érvénytelen kapcsolók.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>a kapcsolóhoz érték szükséges: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>a kapcsoló nem fogad el értéket: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>További információ: „%1 --help”.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>írási hiba</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Nem sikerült menteni a rekordtáblát!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Mi a neved?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Ez a név nem megengedett.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Túl hosszú név!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>A rekordtábla nem tud tárolni ilyen karaktert: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>A rekordtábla így tárolja a nevet. Hagyd meg, vagy javítsd ki:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Túl hosszú név: a rekordtáblában %n karakter lenne, de legfeljebb 14 fér el.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Ebben a névben nincs egyetlen tárolható karakter sem.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Új rekord: %n pont!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>A fájl nem található!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Az elérési út nem található!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Hozzáférés megtagadva!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Nincs elég memória!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Érvénytelen EXE-fájlformátum, vagy sérült az EXE-fájl memóriában lévő képe!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Megosztási hiba történt egy megosztott erőforráson!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Hiányos vagy érvénytelen fájltársítás!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Lejárt a DDE-kiszolgáló várakozási ideje!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>A DDE-tranzakció sikertelen!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>A DDE-kiszolgáló foglalt!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Nincs beállítva alkalmazás a hivatkozás megnyitásához!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>A DLL nem található!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Ismeretlen hiba!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>A fel és le nyíl cseréli a színeket, a balra és jobbra nyíl mozgatja az oszlopot, a szóköz leejti.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT %1.%2.%3 verzió</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>A Zembrit fejlesztői:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Szünet vagy folytatás</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>A Zembrit névjegye</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Rekordok megjelenítése</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Kilépés a programból</translation>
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
        <translation>Vége a játéknak!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Új játék</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Szünet</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rekordok</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Pontszámod:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Pontszámod</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Játéktér</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>A játék szünetel</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>A játék folytatódik</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Rekordok</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Még nincsenek rekordok. Előbb játssz egyet!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Nem sikerült beolvasni a rekordtáblát!</translation>
    </message>
</context>
</TS>
