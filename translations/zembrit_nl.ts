<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="ru_RU">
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
        <translation>Gebruik: %1 [opties]
Zembrit: kolommen van vier gekleurde vakjes vallen in een put;
vier of meer vakjes van dezelfde kleur op een rij verdwijnen.

Opties:
  -h, --help     Deze hulptekst tonen en afsluiten.
  -v, --version  De versie tonen en afsluiten.
  --patterns     Elk gekleurd vakje met een eigen symbool markeren, zodat de
                 vakjes ook zonder hun kleur van elkaar te onderscheiden zijn.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>onbekende optie ‘%1’.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>ongeldige opties.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>optie ‘%1’ vereist een waarde.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>optie ‘%1’ accepteert geen waarde.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Typ ‘%1 --help’ voor meer informatie.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>schrijffout</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>De highscores konden niet worden opgeslagen!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Wat is je naam?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Deze naam is niet toegestaan.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Deze naam is te lang!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>De highscorelijst kan dit teken niet opslaan: %1</numerusform>
            <numerusform>De highscorelijst kan deze tekens niet opslaan: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Zo slaat de highscorelijst de naam op. Laat hem zo of pas hem aan:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Deze naam is te lang: in de highscorelijst telt hij %n teken, terwijl er hoogstens 14 passen.</numerusform>
            <numerusform>Deze naam is te lang: in de highscorelijst telt hij %n tekens, terwijl er hoogstens 14 passen.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Deze naam bevat geen enkel teken dat de highscorelijst kan opslaan.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Nieuwe highscore: %n punt!</numerusform>
            <numerusform>Nieuwe highscore: %n punten!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Bestand niet gevonden!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Pad niet gevonden!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Toegang geweigerd!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Onvoldoende geheugen!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Ongeldige indeling van het EXE-bestand, of het geheugenbeeld van het EXE-bestand is beschadigd!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Schending van gedeelde toegang bij een gedeelde bron!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Onvolledige of ongeldige bestandskoppeling!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Time-out bij de DDE-server!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>De DDE-transactie is mislukt!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>De DDE-server is bezet!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Er is geen programma ingesteld om deze link te openen!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL niet gevonden!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Onbekende fout!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Over Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>De pijltjestoetsen omhoog en omlaag wisselen de kleuren, links en rechts verplaatsen de kolom en de spatiebalk laat hem vallen.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versie %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>De ontwikkelaars van Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Spel starten</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pauzeren of hervatten</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Over Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Highscores tonen</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Programma afsluiten</translation>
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
        <translation>Spel afgelopen!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Highscores</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Je score:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Je score</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Spel gepauzeerd</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Spel hervat</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Nog geen highscores. Speel eerst een spelletje!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>De highscores konden niet worden gelezen!</translation>
    </message>
</context>
</TS>
