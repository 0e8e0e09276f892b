<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd" sourcelanguage="ru_RU">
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
        <source>неизвестный параметр «%1».</source>
        <translation>roghainn “%1” nach aithne dhuinn.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>roghainnean mì-dhligheach.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>feumaidh an roghainn “%1” luach.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>cha ghabh an roghainn “%1” luach.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>argamaid “%1” ris nach robh dùil.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Feuch “%1 --help” airson barrachd fiosrachaidh.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>mearachd sgrìobhaidh</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Cha b’ urrainn dhuinn na sgòran as àirde a shàbhaladh!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Dè an t-ainm a th’ oirbh?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Chan eil an t-ainm sin ceadaichte.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Tha an t-ainm sin ro fhada!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Chan urrainn do chlàr nan sgòr na leanas a stòradh: %1</numerusform>
            <numerusform>Chan urrainn do chlàr nan sgòr na caractaran seo a stòradh: %1</numerusform>
            <numerusform>Chan urrainn do chlàr nan sgòr na caractaran seo a stòradh: %1</numerusform>
            <numerusform>Chan urrainn do chlàr nan sgòr na caractaran seo a stòradh: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Seo mar a stòras clàr nan sgòr an t-ainm. Cumaibh e no atharraichibh e:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Tha an t-ainm sin ro fhada: ann an clàr nan sgòr, bidh %n charactar ann ach chan fhaod barrachd air 14 a bhith ann.</numerusform>
            <numerusform>Tha an t-ainm sin ro fhada: ann an clàr nan sgòr, bidh %n charactar ann ach chan fhaod barrachd air 14 a bhith ann.</numerusform>
            <numerusform>Tha an t-ainm sin ro fhada: ann an clàr nan sgòr, bidh %n caractaran ann ach chan fhaod barrachd air 14 a bhith ann.</numerusform>
            <numerusform>Tha an t-ainm sin ro fhada: ann an clàr nan sgòr, bidh %n caractar ann ach chan fhaod barrachd air 14 a bhith ann.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Chan eil caractar sam bith san ainm sin a ghabhas stòradh ann an clàr nan sgòr.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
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
        <source>Файл не найден!</source>
        <translation>Cha deach am faidhle a lorg!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Cha deach an t-slighe a lorg!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Chaidh an t-inntrigeadh a dhiùltadh!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Chan eil cuimhne gu leòr ann!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Tha fòrmat an fhaidhle EXE mì-dhligheach no chaidh ìomhaigh an fhaidhle EXE sa chuimhne a mhilleadh!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Thachair briseadh co-roinnidh air goireas co-roinnte!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Tha co-cheangal an fhaidhle neo-iomlan no mì-dhligheach!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Dh’fhalbh an ùine air an fhrithealaiche DDE!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>Dh’fhàillig an tar-chur DDE!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>Tha am frithealaiche DDE trang!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Chan eil aplacaid sam bith air a suidheachadh gus an ceangal seo fhosgladh!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>Cha deach an DLL a lorg!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Mearachd nach aithne dhuinn!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Mu dhèidhinn Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Atharraichidh na saighdean suas is sìos òrdugh nan dathan, gluaisidh na saighdean clì is deas an colbh agus leigidh am bàr-spàis sìos e.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Dùin</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT tionndadh %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Luchd-leasachaidh Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Tòisich air geama</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Cuir ’na stad no lean air</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Mu dhèidhinn Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Seall na sgòran as àirde</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Fàg am prògram</translation>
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
        <translation>Tha an geama seachad!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Tòisich</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Stad</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Mu dhèidhinn</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>S&amp;gòran</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Fàg</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>An sgòr agaibh:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>An sgòr agaibh</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Raon a’ gheama</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Tha an geama ’na stad</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Tha an geama a’ leantainn air</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Na sgòran as àirde</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Dùin</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Chan eil sgòr as àirde ann fhathast. Cluichibh geama an toiseach!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Cha b’ urrainn dhuinn na sgòran as àirde a leughadh!</translation>
    </message>
</context>
</TS>
