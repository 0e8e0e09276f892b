<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/platform/commandline.cpp" line="+36"/>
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
        <location line="+84"/>
        <source>неизвестный параметр «%1».</source>
        <translation>neznámá volba „%1“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>неверные параметры.</source>
        <translation>neplatné volby.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>параметр требует значения: %1.</source>
        <translation>volba vyžaduje hodnotu: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>параметр не принимает значения: %1.</source>
        <translation>volba nepřijímá hodnotu: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>лишний аргумент «%1».</source>
        <translation>nečekaný argument „%1“.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Více informací získáte příkazem „%1 --help“.
</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>ошибка записи</source>
        <translation>chyba zápisu</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <location filename="../src/records/saverecord.cpp" line="+26"/>
        <source>Не могу записать файл рекордов!</source>
        <translation>Tabulku rekordů se nepodařilo uložit!</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>Как Вас зовут?</source>
        <translation>Jak se jmenujete?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name containing &quot;==&quot;, which the records file uses between the name and the score.</extracomment>
        <translation>Takové jméno není povoleno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Слишком длинно!</source>
        <translation>Jméno je příliš dlouhé!</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the records file cannot hold in any form, an invisible one by its code (U+200D).</extracomment>
        <translation>
            <numerusform>Tabulka rekordů nedokáže uložit tento znak: %1</numerusform>
            <numerusform>Tabulka rekordů nedokáže uložit tyto znaky: %1</numerusform>
            <numerusform>Tabulka rekordů nedokáže uložit tyto znaky: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>Prompt of the name entry when it opens with the name as the records file holds it, which the player may keep or change.</extracomment>
        <translation>Tabulka rekordů uloží jméno takto. Ponechte ho, nebo ho upravte:</translation>
    </message>
    <message numerus="yes">
        <location line="-22"/>
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: the characters of the name in the form the records file holds it.</extracomment>
        <translation>
            <numerusform>Jméno je příliš dlouhé: v tabulce rekordů by mělo %n znak, a vejde se jich nejvýše 14.</numerusform>
            <numerusform>Jméno je příliš dlouhé: v tabulce rekordů by mělo %n znaky, a vejde se jich nejvýše 14.</numerusform>
            <numerusform>Jméno je příliš dlouhé: v tabulce rekordů by mělo %n znaků, a vejde se jich nejvýše 14.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>V tomto jméně není žádný znak, který by šlo uložit.</translation>
    </message>
    <message numerus="yes">
        <location line="-25"/>
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader as the name entry opens, and its description.</extracomment>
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
        <location filename="../src/ui/frmabout.cpp" line="+76"/>
        <source>Файл не найден!</source>
        <extracomment>A link of the About window could not be opened: these messages name the failures of Windows&apos; shell, most of which cannot happen on Linux. Keep them short.</extracomment>
        <translation>Soubor nebyl nalezen!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Путь не найден!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Cesta nebyla nalezena!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Доступ запрещен!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Přístup odepřen!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Не хватает памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Nedostatek paměti!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Neplatný formát souboru EXE nebo poškozený obraz souboru EXE v paměti!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Došlo k porušení sdílení u sdíleného prostředku!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неполная или неверная ассоциация для файла!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Neúplné nebo neplatné přiřazení souboru!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Истек тайм-аут у сервера DDE!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Vypršel časový limit serveru DDE!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неудачное завершение DDE-транзакции!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Transakce DDE se nezdařila!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сервер DDE занят!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Server DDE je zaneprázdněn!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Для расширения не найдено ассоциации!</source>
        <extracomment>What a Linux player sees when no program on the desktop opens the About window&apos;s link.</extracomment>
        <translation>Pro otevření tohoto odkazu není nastavena žádná aplikace!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DLL не найдена!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Knihovna DLL nebyla nalezena!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неизвестная ошибка!</source>
        <extracomment>A link of the About window could not be opened, for a reason not known.</extracomment>
        <translation>Neznámá chyba!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>О программе</source>
        <translation>O hře</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Šipky nahoru a dolů střídají barvy, šipky doleva a doprava posouvají sloupec, mezerník ho shodí.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Закрыть</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT verze %1.%2.%3</translation>
    </message>
    <message>
        <location filename="../src/ui/include/ui/authorlinks.h" line="+10"/>
        <source>Разработчики Zembrit:</source>
        <translation>Vývojáři hry Zembrit:</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="+19"/>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Nová hra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pozastavit nebo pokračovat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>O hře Zembrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Zobrazit rekordy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Ukončit program</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 (%2) - %3;</source>
        <extracomment>A command&apos;s line in the About window: %1 is its letter on the Russian layout, %2 the Latin letter on the same key, %3 what it does. Each marker is filled by its number, and a line may leave %1 out: outside Russian, name only the Latin letter the player presses (English: &quot;%2 - %3;&quot;, which reads &quot;G - Start a game;&quot;).</extracomment>
        <translation>%2 - %3;</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="+238"/>
        <source>Игра окончена!</source>
        <translation>Konec hry!</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="-85"/>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>П&amp;ауза</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;О программе</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rekordy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Выход</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="-125"/>
        <source>Ваши очки:</source>
        <translation>Vaše skóre:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Vaše skóre</translation>
    </message>
    <message>
        <location filename="../src/ui/wellview.cpp" line="+53"/>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="+109"/>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Hra pozastavena</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Hra pokračuje</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <location filename="../src/ui/frmrec.cpp" line="+11"/>
        <source>Рекорды</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Закрыть</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Zatím žádné rekordy. Nejdřív si zahrajte!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Tabulku rekordů se nepodařilo načíst!</translation>
    </message>
</context>
</TS>
