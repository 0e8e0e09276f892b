<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="ru_RU">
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
        <translation>Brug: %1 [tilvalg]
Zembrit: søjler af fire farvede felter falder ned i en brønd;
fire eller flere felter i samme farve på række forsvinder.

Tilvalg:
  -h, --help     Vis denne hjælp og afslut.
  -v, --version  Vis versionen og afslut.
  --patterns     Giv hvert farvet felt sit eget symbol, så felterne også kan
                 skelnes fra hinanden uden deres farver.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>ukendt tilvalg »%1«.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>ugyldige tilvalg.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>tilvalget »%1« kræver en værdi.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>tilvalget »%1« tager ikke imod nogen værdi.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>uventet argument »%1«.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Prøv »%1 --help« for at få flere oplysninger.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>skrivefejl</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Rekorderne kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Hvad hedder du?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Det navn er ikke tilladt.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Det navn er for langt!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Rekordlisten kan ikke gemme dette tegn: %1</numerusform>
            <numerusform>Rekordlisten kan ikke gemme disse tegn: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Sådan gemmer rekordlisten navnet. Behold det, eller ret det:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Det navn er for langt: i rekordlisten fylder det %n tegn, og der er højst plads til 14.</numerusform>
            <numerusform>Det navn er for langt: i rekordlisten fylder det %n tegn, og der er højst plads til 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Det navn har ikke ét eneste tegn, som rekordlisten kan gemme.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Ny rekord: %n point!</numerusform>
            <numerusform>Ny rekord: %n point!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Filen blev ikke fundet!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Stien blev ikke fundet!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Adgang nægtet!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Ikke nok hukommelse!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Ugyldigt EXE-filformat, eller EXE-filens billede i hukommelsen er beskadiget!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Der opstod en delingsovertrædelse på en delt ressource!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Ufuldstændig eller ugyldig filtilknytning!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>DDE-serveren svarede ikke i tide!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE-transaktionen mislykkedes!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE-serveren er optaget!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Der er ikke sat noget program op til at åbne dette link!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL-filen blev ikke fundet!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Ukendt fejl!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Om Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Pil op og pil ned bytter rundt på farverne, pil venstre og pil højre flytter søjlen, og mellemrumstasten lader den falde.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT version %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Udviklerne af Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Start et spil</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Sæt på pause eller fortsæt</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Om Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Vis rekorderne</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Afslut programmet</translation>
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
        <translation>Spillet er slut!</translation>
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
        <translation>&amp;Rekorder</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Dine point:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Dine point</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Spillefelt</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Spillet er sat på pause</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Spillet fortsætter</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Ingen rekorder endnu. Spil et spil først!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Rekorderne kunne ikke læses!</translation>
    </message>
</context>
</TS>
