<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd" sourcelanguage="ru_RU">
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
        <translation>Cleachdadh: %1 [roghainnean]
Zembrit: tuitidh colbhan de cheithir ceallan dathte ann an tobar;
thèid ceithir ceallan no barrachd dhen aon dath ann an sreath à sealladh.

Roghainnean:
  -h, --help     Seall a’ chobhair seo agus fàg an-seo.
  -v, --version  Seall an tionndadh agus fàg an-seo.
  --patterns     Cuir comharra fa leth air gach cealla dathte ach an gabh na
                 ceallan an aithneachadh o chèile às aonais an dathan.
</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>неизвестный параметр «%1».</source>
        <translation>roghainn “%1” nach aithne dhuinn.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>неверные параметры.</source>
        <translation>roghainnean mì-dhligheach.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>параметр требует значения: %1.</source>
        <translation>feumaidh an roghainn “%1” luach.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>параметр не принимает значения: %1.</source>
        <translation>cha ghabh an roghainn “%1” luach.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>лишний аргумент «%1».</source>
        <translation>argamaid “%1” ris nach robh dùil.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Feuch “%1 --help” airson barrachd fiosrachaidh.
</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>ошибка записи</source>
        <translation>mearachd sgrìobhaidh</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <location filename="../src/records/saverecord.cpp" line="+26"/>
        <source>Не могу записать файл рекордов!</source>
        <translation>Cha b’ urrainn dhuinn na sgòran as àirde a shàbhaladh!</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>Как Вас зовут?</source>
        <translation>Dè an t-ainm a th’ oirbh?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name containing &quot;==&quot;, which the records file uses between the name and the score.</extracomment>
        <translation>Chan eil an t-ainm sin ceadaichte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Слишком длинно!</source>
        <translation>Tha an t-ainm sin ro fhada!</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the records file cannot hold in any form, an invisible one by its code (U+200D).</extracomment>
        <translation>
            <numerusform>Chan urrainn do chlàr nan sgòr na leanas a stòradh: %1</numerusform>
            <numerusform>Chan urrainn do chlàr nan sgòr na caractaran seo a stòradh: %1</numerusform>
            <numerusform>Chan urrainn do chlàr nan sgòr na caractaran seo a stòradh: %1</numerusform>
            <numerusform>Chan urrainn do chlàr nan sgòr na caractaran seo a stòradh: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>Prompt of the name entry when it opens with the name as the records file holds it, which the player may keep or change.</extracomment>
        <translation>Seo mar a stòras clàr nan sgòr an t-ainm. Cumaibh e no atharraichibh e:</translation>
    </message>
    <message numerus="yes">
        <location line="-22"/>
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: the characters of the name in the form the records file holds it.</extracomment>
        <translation>
            <numerusform>Tha an t-ainm sin ro fhada: ann an clàr nan sgòr, bidh %n charactar ann ach chan fhaod barrachd air 14 a bhith ann.</numerusform>
            <numerusform>Tha an t-ainm sin ro fhada: ann an clàr nan sgòr, bidh %n charactar ann ach chan fhaod barrachd air 14 a bhith ann.</numerusform>
            <numerusform>Tha an t-ainm sin ro fhada: ann an clàr nan sgòr, bidh %n caractaran ann ach chan fhaod barrachd air 14 a bhith ann.</numerusform>
            <numerusform>Tha an t-ainm sin ro fhada: ann an clàr nan sgòr, bidh %n caractar ann ach chan fhaod barrachd air 14 a bhith ann.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Chan eil caractar sam bith san ainm sin a ghabhas stòradh ann an clàr nan sgòr.</translation>
    </message>
    <message numerus="yes">
        <location line="-25"/>
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader as the name entry opens, and its description.</extracomment>
        <translation>
            <numerusform>Sgòr as àirde ùr: %n phuing!</numerusform>
            <numerusform>Sgòr as àirde ùr: %n phuing!</numerusform>
            <numerusform>Sgòr as àirde ùr: %n puingean!</numerusform>
            <numerusform>Sgòr as àirde ùr: %n puing!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/ui/frmabout.cpp" line="+76"/>
        <source>Файл не найден!</source>
        <extracomment>A link of the About window could not be opened: these messages name the failures of Windows&apos; shell, most of which cannot happen on Linux. Keep them short.</extracomment>
        <translation>Cha deach am faidhle a lorg!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Путь не найден!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Cha deach an t-slighe a lorg!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Доступ запрещен!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Chaidh an t-inntrigeadh a dhiùltadh!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Не хватает памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Chan eil cuimhne gu leòr ann!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Tha fòrmat an fhaidhle EXE mì-dhligheach no chaidh ìomhaigh an fhaidhle EXE sa chuimhne a mhilleadh!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Thachair briseadh co-roinnidh air goireas co-roinnte!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неполная или неверная ассоциация для файла!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Tha co-cheangal an fhaidhle neo-iomlan no mì-dhligheach!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Истек тайм-аут у сервера DDE!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Dh’fhalbh an ùine air an fhrithealaiche DDE!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неудачное завершение DDE-транзакции!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Dh’fhàillig an tar-chur DDE!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сервер DDE занят!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Tha am frithealaiche DDE trang!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Для расширения не найдено ассоциации!</source>
        <extracomment>What a Linux player sees when no program on the desktop opens the About window&apos;s link.</extracomment>
        <translation>Chan eil aplacaid sam bith air a suidheachadh gus an ceangal seo fhosgladh!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DLL не найдена!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Cha deach an DLL a lorg!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неизвестная ошибка!</source>
        <extracomment>A link of the About window could not be opened, for a reason not known.</extracomment>
        <translation>Mearachd nach aithne dhuinn!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>О программе</source>
        <translation>Mu dhèidhinn Zembrit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Atharraichidh na saighdean suas is sìos òrdugh nan dathan, gluaisidh na saighdean clì is deas an colbh agus leigidh am bàr-spàis sìos e.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Закрыть</source>
        <translation>Dùin</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT tionndadh %1.%2.%3</translation>
    </message>
    <message>
        <location filename="../src/ui/include/ui/authorlinks.h" line="+10"/>
        <source>Разработчики Zembrit:</source>
        <translation>Luchd-leasachaidh Zembrit:</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="+19"/>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Tòisich air geama</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Cuir ’na stad no lean air</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Mu dhèidhinn Zembrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Seall na sgòran as àirde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Fàg am prògram</translation>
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
        <translation>Tha an geama seachad!</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="-85"/>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Tòisich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>П&amp;ауза</source>
        <translation>&amp;Stad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;О программе</source>
        <translation>&amp;Mu dhèidhinn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Рекорды</source>
        <translation>S&amp;gòran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Выход</source>
        <translation>&amp;Fàg</translation>
    </message>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="-125"/>
        <source>Ваши очки:</source>
        <translation>An sgòr agaibh:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>An sgòr agaibh</translation>
    </message>
    <message>
        <location filename="../src/ui/wellview.cpp" line="+53"/>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Raon a’ gheama</translation>
    </message>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="+109"/>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Tha an geama ’na stad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Tha an geama a’ leantainn air</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <location filename="../src/ui/frmrec.cpp" line="+11"/>
        <source>Рекорды</source>
        <translation>Na sgòran as àirde</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Закрыть</source>
        <translation>Dùin</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Chan eil sgòr as àirde ann fhathast. Cluichibh geama an toiseach!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Cha b’ urrainn dhuinn na sgòran as àirde a leughadh!</translation>
    </message>
</context>
</TS>
