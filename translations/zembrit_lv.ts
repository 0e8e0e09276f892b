<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="ru_RU">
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
        <translation>Lietošana: %1 [opcijas]
Zembrit: četru krāsainu rūtiņu stabiņi krīt akā;
četras vai vairāk vienas krāsas rūtiņas vienā rindā pazūd.

Opcijas:
  -h, --help     Parādīt šo palīdzību un iziet.
  -v, --version  Parādīt versiju un iziet.
  --patterns     Atzīmēt katru krāsaino rūtiņu ar savu zīmi, lai rūtiņas
                 varētu atšķirt arī bez krāsām.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>nezināma opcija “%1”.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>nederīgas opcijas.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>opcijai vajadzīga vērtība: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>opcija nepieņem vērtību: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>negaidīts arguments “%1”.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Plašāku informāciju var iegūt ar komandu “%1 --help”.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>rakstīšanas kļūda</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Neizdevās saglabāt rekordu tabulu!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Kā jūs sauc?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Šāds vārds nav atļauts.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Vārds ir pārāk garš!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Rekordu tabulā nevar saglabāt šo rakstzīmi: %1</numerusform>
            <numerusform>Rekordu tabulā nevar saglabāt šīs rakstzīmes: %1</numerusform>
            <numerusform>Rekordu tabulā nevar saglabāt šīs rakstzīmes: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Rekordu tabulā vārds tiks saglabāts šādi. Atstājiet to vai izlabojiet:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Vārds ir pārāk garš: rekordu tabulā tas aizņemtu %n rakstzīmi, bet drīkst ne vairāk kā 14.</numerusform>
            <numerusform>Vārds ir pārāk garš: rekordu tabulā tas aizņemtu %n rakstzīmes, bet drīkst ne vairāk kā 14.</numerusform>
            <numerusform>Vārds ir pārāk garš: rekordu tabulā tas aizņemtu %n rakstzīmju, bet drīkst ne vairāk kā 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Šajā vārdā nav nevienas rakstzīmes, ko varētu saglabāt.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Jauns rekords: %n punkts!</numerusform>
            <numerusform>Jauns rekords: %n punkti!</numerusform>
            <numerusform>Jauns rekords: %n punktu!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Datne nav atrasta!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Ceļš nav atrasts!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Piekļuve liegta!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Nepietiek atmiņas!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Nederīgs EXE datnes formāts vai bojāts EXE datnes attēls atmiņā!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Koplietojamam resursam radās koplietošanas pārkāpums!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Nepilnīga vai nederīga datnes asociācija!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Iestājās DDE servera noildze!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE transakcija neizdevās!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE serveris ir aizņemts!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Šīs saites atvēršanai nav iestatīta neviena lietotne!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL nav atrasta!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Nezināma kļūda!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Par spēli</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Bultiņas uz augšu un uz leju maina krāsas, bultiņas pa kreisi un pa labi pārvieto stabiņu, atstarpe to nomet.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versija %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Zembrit izstrādātāji:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Sākt spēli</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pauzēt vai turpināt</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Par spēli Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Rādīt rekordus</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Iziet no programmas</translation>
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
        <translation>Spēle beigusies!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Sākt</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>P&amp;auze</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Par spēli</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rekordi</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Jūsu rezultāts:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Jūsu rezultāts</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Spēles laukums</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Spēle apturēta</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Spēle turpinās</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Rekordi</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Rekordu vēl nav. Vispirms uzspēlējiet!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Neizdevās nolasīt rekordu tabulu!</translation>
    </message>
</context>
</TS>
