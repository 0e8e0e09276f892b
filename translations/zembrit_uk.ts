<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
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
        <translation>Використання: %1 [параметри]
Zembrit: стовпчики з чотирьох кольорових клітинок падають у колодязь;
чотири й більше однокольорових клітинок, що стали в ряд, зникають.

Параметри:
  -h, --help     Показати цю довідку й вийти.
  -v, --version  Показати версію й вийти.
  --patterns     Позначити кожну кольорову клітинку власним знаком, щоб
                 клітинки можна було розрізнити й без кольорів.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>неправильні параметри.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>параметр потребує значення: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>параметр не приймає значення: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>зайвий аргумент «%1».</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Щоб дізнатися більше, виконайте «%1 --help».
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>помилка запису</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Не вдалося зберегти таблицю рекордів!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Як вас звати?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Таке ім’я не дозволено.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Задовге ім’я!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Таблиця рекордів не може зберегти цей знак: %1</numerusform>
            <numerusform>Таблиця рекордів не може зберегти ці знаки: %1</numerusform>
            <numerusform>Таблиця рекордів не може зберегти ці знаки: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Таблиця рекордів запише ім’я так. Залиште його або виправте:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Задовге ім’я: у таблиці рекордів воно займе %n знак, а можна не більше 14.</numerusform>
            <numerusform>Задовге ім’я: у таблиці рекордів воно займе %n знаки, а можна не більше 14.</numerusform>
            <numerusform>Задовге ім’я: у таблиці рекордів воно займе %n знаків, а можна не більше 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>У цьому імені немає жодного знака, який можна записати.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Новий рекорд: %n бал!</numerusform>
            <numerusform>Новий рекорд: %n бали!</numerusform>
            <numerusform>Новий рекорд: %n балів!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Файл не знайдено!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Шлях не знайдено!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Доступ заборонено!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Бракує пам’яті!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Неправильний формат EXE-файлу або пошкоджений образ EXE-файлу в пам’яті!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Сталося порушення спільного доступу до спільного ресурсу!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Неповна або неправильна асоціація файлу!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Минув час очікування сервера DDE!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>Транзакція DDE завершилася невдало!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>Сервер DDE зайнятий!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Немає програми, налаштованої відкривати це посилання!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL не знайдено!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Невідома помилка!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Стрілки вгору й униз змінюють порядок кольорів, стрілки ліворуч і праворуч пересувають стовпчик, пробіл скидає його.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT версія %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Розробники Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Почати гру</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Пауза або продовження</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Про гру Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Показати рекорди</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Вийти з програми</translation>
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
        <translation>Гру закінчено!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Старт</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Про гру</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Рекорди</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Ваш рахунок:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Ваш рахунок</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Гру призупинено</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Гру продовжено</translation>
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
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Рекордів ще немає. Спершу зіграйте!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Не вдалося прочитати таблицю рекордів!</translation>
    </message>
</context>
</TS>
