<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="ru_RU">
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
        <translation>Použití: %1 [volby]
Zembrit: sloupce ze čtyř barevných políček padají do studny;
čtyři a více políček stejné barvy v jedné řadě zmizí.

Volby:
  -h, --help     Vypíše tuto nápovědu a skončí.
  -v, --version  Vypíše verzi a skončí.
  --patterns     Označí každé barevné políčko vlastním symbolem, aby se políčka
                 dala rozlišit i bez barev.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>neznámá volba „%1“.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>neplatné volby.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>volba vyžaduje hodnotu: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>volba nepřijímá hodnotu: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>nečekaný argument „%1“.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Více informací získáte příkazem „%1 --help“.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>chyba zápisu</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Tabulku rekordů se nepodařilo uložit!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Jak se jmenujete?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Takové jméno není povoleno.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Jméno je příliš dlouhé!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Tabulka rekordů nedokáže uložit tento znak: %1</numerusform>
            <numerusform>Tabulka rekordů nedokáže uložit tyto znaky: %1</numerusform>
            <numerusform>Tabulka rekordů nedokáže uložit tyto znaky: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Tabulka rekordů uloží jméno takto. Ponechte ho, nebo ho upravte:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Jméno je příliš dlouhé: v tabulce rekordů by mělo %n znak, a vejde se jich nejvýše 14.</numerusform>
            <numerusform>Jméno je příliš dlouhé: v tabulce rekordů by mělo %n znaky, a vejde se jich nejvýše 14.</numerusform>
            <numerusform>Jméno je příliš dlouhé: v tabulce rekordů by mělo %n znaků, a vejde se jich nejvýše 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>V tomto jméně není žádný znak, který by šlo uložit.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Nový rekord: %n bod!</numerusform>
            <numerusform>Nový rekord: %n body!</numerusform>
            <numerusform>Nový rekord: %n bodů!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Soubor nebyl nalezen!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Cesta nebyla nalezena!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Přístup odepřen!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Nedostatek paměti!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Neplatný formát souboru EXE nebo poškozený obraz souboru EXE v paměti!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Došlo k porušení sdílení u sdíleného prostředku!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Neúplné nebo neplatné přiřazení souboru!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Vypršel časový limit serveru DDE!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>Transakce DDE se nezdařila!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>Server DDE je zaneprázdněn!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Pro otevření tohoto odkazu není nastavena žádná aplikace!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>Knihovna DLL nebyla nalezena!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Neznámá chyba!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Šipky nahoru a dolů střídají barvy, šipky doleva a doprava posouvají sloupec, mezerník ho shodí.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT verze %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Vývojáři hry Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pozastavit nebo pokračovat</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>O hře Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Zobrazit rekordy</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Ukončit program</translation>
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
        <translation>Konec hry!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rekordy</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Vaše skóre:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Vaše skóre</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Hra pozastavena</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Hra pokračuje</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Zatím žádné rekordy. Nejdřív si zahrajte!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Tabulku rekordů se nepodařilo načíst!</translation>
    </message>
</context>
</TS>
