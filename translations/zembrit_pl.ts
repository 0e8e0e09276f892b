<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru_RU">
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
        <translation>Użycie: %1 [opcje]
Zembrit: kolumny z czterech kolorowych klocków spadają do studni;
cztery lub więcej klocków jednego koloru w jednej linii znika.

Opcje:
  -h, --help     Wyświetla tę pomoc i kończy działanie.
  -v, --version  Wyświetla wersję i kończy działanie.
  --patterns     Oznacza każdy kolorowy klocek własnym symbolem, aby klocki
                 dało się odróżnić także bez kolorów.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>nieprawidłowe opcje.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>opcja wymaga wartości: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>opcja nie przyjmuje wartości: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>błąd zapisu</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Nie udało się zapisać tabeli rekordów!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Jak masz na imię?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Takie imię jest niedozwolone.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Za długie imię!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>W tabeli rekordów nie można zapisać tego znaku: %1</numerusform>
            <numerusform>W tabeli rekordów nie można zapisać tych znaków: %1</numerusform>
            <numerusform>W tabeli rekordów nie można zapisać tych znaków: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Tabela rekordów zapisze imię w takiej postaci. Zostaw je lub popraw:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Za długie imię: w tabeli rekordów zajęłoby %n znak, a mieści się najwyżej 14.</numerusform>
            <numerusform>Za długie imię: w tabeli rekordów zajęłoby %n znaki, a mieści się najwyżej 14.</numerusform>
            <numerusform>Za długie imię: w tabeli rekordów zajęłoby %n znaków, a mieści się najwyżej 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>W tym imieniu nie ma żadnego znaku, który można zapisać.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Nowy rekord: %n punkt!</numerusform>
            <numerusform>Nowy rekord: %n punkty!</numerusform>
            <numerusform>Nowy rekord: %n punktów!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Nie znaleziono pliku!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Nie znaleziono ścieżki!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Odmowa dostępu!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Za mało pamięci!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Nieprawidłowy format pliku EXE lub uszkodzony obraz pliku EXE w pamięci!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Wystąpiło naruszenie zasad udostępniania zasobu współużytkowanego!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Niepełne lub nieprawidłowe skojarzenie pliku!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Upłynął limit czasu serwera DDE!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>Transakcja DDE nie powiodła się!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>Serwer DDE jest zajęty!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Nie ustawiono żadnego programu do otwierania tego odnośnika!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>Nie znaleziono biblioteki DLL!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Nieznany błąd!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Strzałki w górę i w dół zmieniają kolejność kolorów, w lewo i w prawo przesuwają kolumnę, spacja ją zrzuca.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Twórcy gry Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Rozpocznij grę</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Wstrzymaj lub wznów grę</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Informacje o grze Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Pokaż rekordy</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Zakończ program</translation>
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
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rekordy</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Wyjście</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Twój wynik:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Twój wynik</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Pole gry</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Gra wstrzymana</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Gra wznowiona</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Nie ma jeszcze rekordów. Najpierw zagraj!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Nie udało się odczytać tabeli rekordów!</translation>
    </message>
</context>
</TS>
