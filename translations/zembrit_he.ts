<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="ru_RU">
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
        <translation>שימוש: %1 [אפשרויות]
Zembrit: טורים של ארבעה תאים צבעוניים נופלים לתוך באר;
ארבעה תאים או יותר בצבע אחד בקו ישר נעלמים.

אפשרויות:
  -h, --help     הצגת עזרה זו ויציאה.
  -v, --version  הצגת הגרסה ויציאה.
  --patterns     סימון כל תא צבעוני בצורה משלו, כדי שאפשר יהיה
                 להבחין בין התאים גם בלי הצבעים.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>אפשרות לא מוכרת &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>אפשרויות לא תקינות.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>האפשרות &apos;%1&apos; דורשת ערך.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>האפשרות &apos;%1&apos; אינה מקבלת ערך.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>ארגומנט מיותר &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>יש לנסות &apos;%1 --help&apos; למידע נוסף.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>שגיאת כתיבה</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>לא ניתן היה לשמור את השיאים!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>מה שמך?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>השם הזה אינו מותר.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>השם הזה ארוך מדי!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>טבלת השיאים אינה יכולה לשמור את התו הזה: %1</numerusform>
            <numerusform>טבלת השיאים אינה יכולה לשמור את התווים האלה: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>טבלת השיאים תשמור את השם כך. אפשר להשאיר אותו או לשנות:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>השם ארוך מדי: בטבלת השיאים יהיה בו תו %n, ומותרים 14 לכל היותר.</numerusform>
            <numerusform>השם ארוך מדי: בטבלת השיאים יהיו בו %n תווים, ומותרים 14 לכל היותר.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>אין בשם הזה אף תו שטבלת השיאים יכולה לשמור.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>שיא חדש: %n נקודה!</numerusform>
            <numerusform>שיא חדש: %n נקודות!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>הקובץ לא נמצא!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>הנתיב לא נמצא!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>הגישה נדחתה!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>אין די זיכרון!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>תבנית קובץ ה-EXE אינה תקינה, או שתמונת קובץ ה-EXE בזיכרון פגומה!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>אירעה הפרת שיתוף במשאב משותף!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>שיוך הקובץ חלקי או לא תקין!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>תם הזמן הקצוב של שרת ה-DDE!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>טרנזקציית ה-DDE נכשלה!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>שרת ה-DDE עסוק!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>אין יישום שמוגדר לפתוח את הקישור הזה!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>ה-DLL לא נמצא!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>שגיאה לא ידועה!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>על אודות Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>החצים למעלה ולמטה מחליפים את סדר הצבעים, החצים ימינה ושמאלה מזיזים את הטור, ורווח מפיל אותו.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>גרסת ZEMBRIT %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>מפתחי Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>התחלת משחק</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>השהיה או המשך</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>על אודות Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>הצגת השיאים</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>יציאה מהתוכנית</translation>
    </message>
    <message>
        <source>%1 (%2) - %3;</source>
        <extracomment>A command&apos;s line in the About window: %1 is its letter on the Russian layout, %2 the Latin letter on the same key, %3 what it does. In every language but Russian name only the key the player presses: &quot;%2 - %3;&quot; (&quot;G - Start a game;&quot;).</extracomment>
        <translation>%3 - %2;</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Игра окончена!</source>
        <translation>המשחק נגמר!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;התחל</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>ה&amp;שהה</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;טבלת שיאים</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>הניקוד שלך:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>הניקוד שלך</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>לוח המשחק</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>המשחק מושהה</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>המשחק ממשיך</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>אין עדיין שיאים. שחקו משחק קודם!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>לא ניתן היה לקרוא את השיאים!</translation>
    </message>
</context>
</TS>
