<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="ru_RU">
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
        <translation>Použitie: %1 [voľby]
Zembrit: stĺpce zo štyroch farebných políčok padajú do studne;
štyri a viac políčok rovnakej farby v jednom rade zmizne.

Voľby:
  -h, --help     Zobrazí tohto pomocníka a skončí.
  -v, --version  Zobrazí verziu a skončí.
  --patterns     Označí každé farebné políčko vlastným symbolom, aby sa políčka
                 dali rozlíšiť aj bez farieb.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>neplatné voľby.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>voľba vyžaduje hodnotu: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>voľba neprijíma hodnotu: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>neočakávaný argument „%1“.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Viac informácií získate príkazom „%1 --help“.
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
        <translation>Tabuľku rekordov sa nepodarilo uložiť!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Ako sa voláte?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Také meno nie je povolené.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Meno je príliš dlhé!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Tabuľka rekordov nedokáže uložiť tento znak: %1</numerusform>
            <numerusform>Tabuľka rekordov nedokáže uložiť tieto znaky: %1</numerusform>
            <numerusform>Tabuľka rekordov nedokáže uložiť tieto znaky: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Tabuľka rekordov uloží meno takto. Ponechajte ho, alebo ho upravte:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Meno je príliš dlhé: v tabuľke rekordov by malo %n znak, a zmestí sa ich najviac 14.</numerusform>
            <numerusform>Meno je príliš dlhé: v tabuľke rekordov by malo %n znaky, a zmestí sa ich najviac 14.</numerusform>
            <numerusform>Meno je príliš dlhé: v tabuľke rekordov by malo %n znakov, a zmestí sa ich najviac 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>V tomto mene nie je ani jeden znak, ktorý by sa dal uložiť.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Nový rekord: %n bod!</numerusform>
            <numerusform>Nový rekord: %n body!</numerusform>
            <numerusform>Nový rekord: %n bodov!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Súbor sa nenašiel!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Cesta sa nenašla!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Prístup zamietnutý!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Nedostatok pamäte!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Neplatný formát súboru EXE alebo poškodený obraz súboru EXE v pamäti!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Došlo k porušeniu zdieľania pri zdieľanom prostriedku!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Neúplné alebo neplatné priradenie súboru!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Vypršal časový limit servera DDE!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>Transakcia DDE zlyhala!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>Server DDE je zaneprázdnený!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Na otvorenie tohto odkazu nie je nastavená žiadna aplikácia!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>Knižnica DLL sa nenašla!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Neznáma chyba!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O hre</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Šípky hore a dole striedajú farby, šípky doľava a doprava posúvajú stĺpec, medzerník ho zhodí.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT verzia %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Vývojári hry Zembrit:</translation>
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
        <translation>Pozastaviť alebo pokračovať</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>O hre Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Zobraziť rekordy</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Ukončiť program</translation>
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
        <translation>Koniec hry!</translation>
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
        <translation>&amp;O hre</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rekordy</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Koniec</translation>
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
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Hra pozastavená</translation>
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
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Zatiaľ žiadne rekordy. Najprv si zahrajte!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Tabuľku rekordov sa nepodarilo načítať!</translation>
    </message>
</context>
</TS>
