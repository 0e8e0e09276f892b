<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
        <translation>Usage: %1 [options]
Zembrit: columns of four coloured cells fall into a well;
four or more cells of one colour in a line vanish.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  --patterns     Mark every coloured cell with a shape of its own, so that the
                 cells can be told apart without their colours.
</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>неизвестный параметр «%1».</source>
        <translation>unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>неверные параметры.</source>
        <translation>invalid options.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>параметр требует значения: %1.</source>
        <translation>option &apos;%1&apos; needs a value.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>параметр не принимает значения: %1.</source>
        <translation>option &apos;%1&apos; takes no value.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>лишний аргумент «%1».</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <location filename="../src/records/saverecord.cpp" line="+26"/>
        <source>Не могу записать файл рекордов!</source>
        <translation>Could not save the high scores!</translation>
    </message>
    <message numerus="yes">
        <location line="+78"/>
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader as the name entry opens, and its description.</extracomment>
        <translation>
            <numerusform>New high score: %n point!</numerusform>
            <numerusform>New high score: %n points!</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Как Вас зовут?</source>
        <translation>What is your name?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name containing &quot;==&quot;, which the records file uses between the name and the score.</extracomment>
        <translation>That name is not allowed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Слишком длинно!</source>
        <translation>That name is too long!</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: the characters of the name in the form the records file holds it.</extracomment>
        <translation>
            <numerusform>That name is too long: stored in the high score table it has %n character, and at most 14 fit.</numerusform>
            <numerusform>That name is too long: stored in the high score table it has %n characters, and at most 14 fit.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>That name has no character the high score table can store.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the records file cannot hold in any form, an invisible one by its code (U+200D).</extracomment>
        <translation>
            <numerusform>The high score table cannot store this character: %1</numerusform>
            <numerusform>The high score table cannot store these characters: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>Prompt of the name entry when it opens with the name as the records file holds it, which the player may keep or change.</extracomment>
        <translation>The high score table will store the name like this. Keep it or change it:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/ui/frmabout.cpp" line="+76"/>
        <source>Файл не найден!</source>
        <extracomment>A link of the About window could not be opened: these messages name the failures of Windows&apos; shell, most of which cannot happen on Linux. Keep them short.</extracomment>
        <translation>File not found!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Путь не найден!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Path not found!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Доступ запрещен!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Access denied!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Не хватает памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Not enough memory!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Invalid EXE file format, or the EXE file&apos;s image in memory is damaged!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>A sharing violation occurred on a shared resource!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неполная или неверная ассоциация для файла!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Incomplete or invalid file association!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Истек тайм-аут у сервера DDE!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>The DDE server timed out!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неудачное завершение DDE-транзакции!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>The DDE transaction failed!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сервер DDE занят!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>The DDE server is busy!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Для расширения не найдено ассоциации!</source>
        <extracomment>What a Linux player sees when no program on the desktop opens the About window&apos;s link.</extracomment>
        <translation>No application is set up to open this link!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DLL не найдена!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>DLL not found!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неизвестная ошибка!</source>
        <extracomment>A link of the About window could not be opened, for a reason not known.</extracomment>
        <translation>Unknown error!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>О программе</source>
        <translation>About Zembrit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Up and Down arrows cycle the colours, Left and Right arrows move the column, Space drops it.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT version %1.%2.%3</translation>
    </message>
    <message>
        <location filename="../src/ui/include/ui/authorlinks.h" line="+10"/>
        <source>Разработчики Zembrit:</source>
        <translation>The Zembrit developers:</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="+19"/>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Start a game</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pause or resume</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>About Zembrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Show the high scores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Exit the program</translation>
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
        <translation>Game over!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Game paused</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Game resumed</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="-85"/>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>П&amp;ауза</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Рекорды</source>
        <translation>&amp;High Scores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="-133"/>
        <source>Ваши очки:</source>
        <translation>Your score:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Your score</translation>
    </message>
    <message>
        <location filename="../src/ui/wellview.cpp" line="+53"/>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Playing field</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <location filename="../src/ui/frmrec.cpp" line="+11"/>
        <source>Рекорды</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>No high scores yet. Play a game first!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Could not read the high scores!</translation>
    </message>
</context>
</TS>
