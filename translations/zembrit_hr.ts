<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="ru_RU">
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
        <translation>Upotreba: %1 [opcije]
Zembrit: stupci od četiri obojena polja padaju u bunar;
četiri ili više polja iste boje u nizu nestaju.

Opcije:
  -h, --help     Prikaži ovu pomoć i izađi.
  -v, --version  Prikaži verziju i izađi.
  --patterns     Označi svako obojeno polje vlastitim znakom, kako bi se polja
                 mogla razlikovati i bez boja.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>nepoznata opcija „%1”.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>neispravne opcije.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>opcija zahtijeva vrijednost: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>opcija ne prima vrijednost: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>neočekivani argument „%1”.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Za više informacija upišite „%1 --help”.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>greška pri pisanju</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Nije moguće spremiti tablicu rekorda!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Kako se zovete?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>To ime nije dopušteno.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Ime je predugo!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Tablica rekorda ne može spremiti ovaj znak: %1</numerusform>
            <numerusform>Tablica rekorda ne može spremiti ove znakove: %1</numerusform>
            <numerusform>Tablica rekorda ne može spremiti ove znakove: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Tablica rekorda spremit će ime ovako. Zadržite ga ili ga promijenite:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Ime je predugo: u tablici rekorda imalo bi %n znak, a stane najviše 14.</numerusform>
            <numerusform>Ime je predugo: u tablici rekorda imalo bi %n znaka, a stane najviše 14.</numerusform>
            <numerusform>Ime je predugo: u tablici rekorda imalo bi %n znakova, a stane najviše 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>U ovom imenu nema nijednog znaka koji se može spremiti.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Novi rekord: %n bod!</numerusform>
            <numerusform>Novi rekord: %n boda!</numerusform>
            <numerusform>Novi rekord: %n bodova!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Datoteka nije pronađena!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Putanja nije pronađena!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Pristup je odbijen!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Nema dovoljno memorije!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Neispravan format EXE datoteke ili je oštećena slika EXE datoteke u memoriji!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Došlo je do povrede dijeljenja zajedničkog resursa!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Nepotpuno ili neispravno pridruživanje datoteke!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Isteklo je vrijeme čekanja DDE poslužitelja!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE transakcija nije uspjela!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE poslužitelj je zauzet!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Nijedan program nije postavljen za otvaranje ove poveznice!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL nije pronađen!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Nepoznata greška!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O igri</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Strelice gore i dolje izmjenjuju boje, strelice lijevo i desno pomiču stupac, razmaknica ga ispušta.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT verzija %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Autori igre Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Nova igra</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pauza ili nastavak</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>O igri Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Prikaži rekorde</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Izlaz iz programa</translation>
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
        <translation>Kraj igre!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Nova igra</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;O igri</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rekordi</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Vaš rezultat:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Vaš rezultat</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Igraće polje</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Igra je pauzirana</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Igra se nastavlja</translation>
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
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Još nema rekorda. Najprije odigrajte igru!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Nije moguće pročitati tablicu rekorda!</translation>
    </message>
</context>
</TS>
