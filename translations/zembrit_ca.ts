<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="ru_RU">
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
        <translation>Ús: %1 [opcions]
Zembrit: columnes de quatre caselles de colors cauen dins d&apos;un pou;
quatre o més caselles del mateix color en línia desapareixen.

Opcions:
  -h, --help     Mostra aquesta ajuda i surt.
  -v, --version  Mostra la versió i surt.
  --patterns     Marca cada casella de color amb un símbol propi, perquè les
                 caselles es distingeixin també sense els colors.
</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>неизвестный параметр «%1».</source>
        <translation>opció desconeguda «%1».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>неверные параметры.</source>
        <translation>opcions no vàlides.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>параметр требует значения: %1.</source>
        <translation>l&apos;opció «%1» necessita un valor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>параметр не принимает значения: %1.</source>
        <translation>l&apos;opció «%1» no admet cap valor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>лишний аргумент «%1».</source>
        <translation>argument inesperat «%1».</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Proveu «%1 --help» per a obtenir més informació.
</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>ошибка записи</source>
        <translation>error d&apos;escriptura</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <location filename="../src/records/saverecord.cpp" line="+26"/>
        <source>Не могу записать файл рекордов!</source>
        <translation>No s&apos;han pogut desar els rècords!</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>Как Вас зовут?</source>
        <translation>Com us dieu?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name containing &quot;==&quot;, which the records file uses between the name and the score.</extracomment>
        <translation>Aquest nom no està permès.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Слишком длинно!</source>
        <translation>Aquest nom és massa llarg!</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the records file cannot hold in any form, an invisible one by its code (U+200D).</extracomment>
        <translation>
            <numerusform>La taula de rècords no pot desar aquest caràcter: %1</numerusform>
            <numerusform>La taula de rècords no pot desar aquests caràcters: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>Prompt of the name entry when it opens with the name as the records file holds it, which the player may keep or change.</extracomment>
        <translation>La taula de rècords desarà el nom així. Conserveu-lo o modifiqueu-lo:</translation>
    </message>
    <message numerus="yes">
        <location line="-22"/>
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: the characters of the name in the form the records file holds it.</extracomment>
        <translation>
            <numerusform>Aquest nom és massa llarg: a la taula de rècords ocupa %n caràcter, i com a màxim n&apos;hi caben 14.</numerusform>
            <numerusform>Aquest nom és massa llarg: a la taula de rècords ocupa %n caràcters, i com a màxim n&apos;hi caben 14.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Aquest nom no té cap caràcter que la taula de rècords pugui desar.</translation>
    </message>
    <message numerus="yes">
        <location line="-25"/>
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader as the name entry opens, and its description.</extracomment>
        <translation>
            <numerusform>Nou rècord: %n punt!</numerusform>
            <numerusform>Nou rècord: %n punts!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/ui/frmabout.cpp" line="+76"/>
        <source>Файл не найден!</source>
        <extracomment>A link of the About window could not be opened: these messages name the failures of Windows&apos; shell, most of which cannot happen on Linux. Keep them short.</extracomment>
        <translation>No s&apos;ha trobat el fitxer!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Путь не найден!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>No s&apos;ha trobat el camí!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Доступ запрещен!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>S&apos;ha denegat l&apos;accés!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Не хватает памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>No hi ha prou memòria!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>El format del fitxer EXE no és vàlid, o la imatge del fitxer EXE a la memòria està malmesa!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>S&apos;ha produït una infracció d&apos;ús compartit en un recurs compartit!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неполная или неверная ассоциация для файла!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>L&apos;associació del fitxer és incompleta o no és vàlida!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Истек тайм-аут у сервера DDE!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>S&apos;ha esgotat el temps d&apos;espera del servidor DDE!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неудачное завершение DDE-транзакции!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>La transacció DDE ha fallat!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сервер DDE занят!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>El servidor DDE està ocupat!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Для расширения не найдено ассоциации!</source>
        <extracomment>What a Linux player sees when no program on the desktop opens the About window&apos;s link.</extracomment>
        <translation>No hi ha cap aplicació configurada per a obrir aquest enllaç!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DLL не найдена!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>No s&apos;ha trobat la DLL!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неизвестная ошибка!</source>
        <extracomment>A link of the About window could not be opened, for a reason not known.</extracomment>
        <translation>Error desconegut!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>О программе</source>
        <translation>Quant a Zembrit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Les fletxes amunt i avall canvien l&apos;ordre dels colors, les fletxes esquerra i dreta mouen la columna i la barra espaiadora la fa caure.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Закрыть</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versió %1.%2.%3</translation>
    </message>
    <message>
        <location filename="../src/ui/include/ui/authorlinks.h" line="+10"/>
        <source>Разработчики Zembrit:</source>
        <translation>Desenvolupadors de Zembrit:</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="+19"/>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Comença una partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Posa en pausa o reprèn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Quant a Zembrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Mostra els rècords</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Surt del programa</translation>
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
        <translation>Fi de la partida!</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="-85"/>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Juga</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>П&amp;ауза</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;О программе</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rècords</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Выход</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="-125"/>
        <source>Ваши очки:</source>
        <translation>La vostra puntuació:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>La vostra puntuació</translation>
    </message>
    <message>
        <location filename="../src/ui/wellview.cpp" line="+53"/>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Àrea de joc</translation>
    </message>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="+109"/>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Joc en pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>El joc continua</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <location filename="../src/ui/frmrec.cpp" line="+11"/>
        <source>Рекорды</source>
        <translation>Rècords</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Закрыть</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Encara no hi ha rècords. Jugueu primer una partida!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>No s&apos;han pogut llegir els rècords!</translation>
    </message>
</context>
</TS>
