<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="ru_RU">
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
        <translation>Bruk: %1 [val]
Zembrit: søyler av fire farga ruter fell ned i ein brønn;
fire eller fleire ruter i same farge på rad forsvinn.

Val:
  -h, --help     Vis denne hjelpa og avslutt.
  -v, --version  Vis versjonen og avslutt.
  --patterns     Gje kvar farga rute sitt eige symbol, slik at rutene kan
                 skiljast frå kvarandre òg utan fargane.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>ukjent val «%1».</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>ugyldige val.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>valet «%1» krev ein verdi.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>valet «%1» tek ikkje imot nokon verdi.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>uventa argument «%1».</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Prøv «%1 --help» for meir informasjon.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>skrivefeil</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Klarte ikkje å lagre rekordane!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Kva heiter du?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Det namnet er ikkje tillate.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Det namnet er for langt!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Rekordlista kan ikkje lagre dette teiknet: %1</numerusform>
            <numerusform>Rekordlista kan ikkje lagre desse teikna: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Slik vil rekordlista lagre namnet. Behald det eller endre det:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Det namnet er for langt: i rekordlista tek det %n teikn, og det er plass til høgst 14.</numerusform>
            <numerusform>Det namnet er for langt: i rekordlista tek det %n teikn, og det er plass til høgst 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Det namnet har ikkje eitt einaste teikn som rekordlista kan lagre.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Ny rekord: %n poeng!</numerusform>
            <numerusform>Ny rekord: %n poeng!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Fann ikkje fila!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Fann ikkje stien!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Nekta tilgang!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Ikkje nok minne!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Ugyldig format på EXE-fila, eller biletet av EXE-fila i minnet er skadd!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Det oppstod eit delingsbrot på ein delt ressurs!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Ufullstendig eller ugyldig filtilknyting!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>DDE-tenaren svarte ikkje i tide!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE-transaksjonen feila!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE-tenaren er oppteken!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Ingen program er sett opp til å opne denne lenkja!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>Fann ikkje DLL-fila!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Ukjend feil!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Om Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Pil opp og pil ned byter om på fargane, pil venstre og pil høgre flyttar søyla, og mellomromstasten slepper ho ned.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versjon %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Utviklarane av Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Start eit spel</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Set på pause eller hald fram</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Om Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Vis rekordane</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Avslutt programmet</translation>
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
        <translation>Spelet er over!</translation>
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
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rekordar</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Poenga dine:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Poenga dine</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Spelefelt</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Spelet er sett på pause</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Spelet held fram</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Rekordar</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Ingen rekordar enno. Spel eit spel først!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Klarte ikkje å lese rekordane!</translation>
    </message>
</context>
</TS>
