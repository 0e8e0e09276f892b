<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="ru_RU">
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
        <translation>Употреба: %1 [опции]
Zembrit: колони от четири цветни клетки падат в кладенеца;
четири или повече клетки от един цвят в редица изчезват.

Опции:
  -h, --help     Показва тази помощ и излиза.
  -v, --version  Показва версията и излиза.
  --patterns     Отбелязва всяка цветна клетка със собствен знак, за да могат
                 клетките да се различават и без цветовете.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>непозната опция „%1“.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>невалидни опции.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>опцията изисква стойност: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>опцията не приема стойност: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>неочакван аргумент „%1“.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>За повече информация изпълнете „%1 --help“.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>грешка при запис</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Таблицата с рекордите не може да бъде записана!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Как се казвате?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Това име не е позволено.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Името е твърде дълго!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Таблицата с рекордите не може да съхрани този знак: %1</numerusform>
            <numerusform>Таблицата с рекордите не може да съхрани тези знаци: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Таблицата с рекордите ще запише името така. Оставете го или го поправете:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Името е твърде дълго: в таблицата с рекордите то ще заема %n знак, а са позволени най-много 14.</numerusform>
            <numerusform>Името е твърде дълго: в таблицата с рекордите то ще заема %n знака, а са позволени най-много 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>В това име няма нито един знак, който може да бъде записан.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Нов рекорд: %n точка!</numerusform>
            <numerusform>Нов рекорд: %n точки!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Файлът не е намерен!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Пътят не е намерен!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Достъпът е отказан!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Няма достатъчно памет!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Невалиден формат на EXE файла или повреден образ на EXE файла в паметта!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Възникна нарушение на споделянето при споделен ресурс!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Непълна или невалидна асоциация на файла!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Времето за изчакване на DDE сървъра изтече!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE транзакцията е неуспешна!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE сървърът е зает!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Няма зададено приложение, което да отвори тази връзка!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL файлът не е намерен!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Неизвестна грешка!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Стрелките нагоре и надолу разместват цветовете, стрелките наляво и надясно местят колоната, интервалът я пуска надолу.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT версия %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Разработчици на Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Нова игра</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Пауза или продължаване</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Относно Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Показване на рекордите</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Изход от програмата</translation>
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
        <translation>Край на играта!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Старт</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Относно</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Рекорди</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Вашият резултат:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Вашият резултат</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Игрално поле</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Играта е на пауза</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Играта продължава</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Все още няма рекорди. Първо изиграйте една игра!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Таблицата с рекордите не може да бъде прочетена!</translation>
    </message>
</context>
</TS>
