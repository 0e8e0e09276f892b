<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ru_RU">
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
        <translation>الاستخدام: %1 [خيارات]
Zembrit: أعمدة من أربع خلايا ملوّنة تسقط في بئر؛
تختفي أربع خلايا أو أكثر من لون واحد على خط مستقيم.

الخيارات:
  -h, --help     اعرض هذه المساعدة واخرج.
  -v, --version  اعرض الإصدار واخرج.
  --patterns     ميّز كل خلية ملوّنة بشكل خاص بها، لتُعرف الخلايا
                 بعضها من بعض دون ألوانها.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>خيارات غير صالحة.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>الخيار «%1» يحتاج إلى قيمة.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>الخيار «%1» لا يقبل قيمة.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>وسيط زائد «%1».</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>جرّب «%1 --help» لمزيد من المعلومات.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>خطأ في الكتابة</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>تعذّر حفظ أفضل النتائج!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>ما اسمك؟</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>هذا الاسم غير مسموح به.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>هذا الاسم طويل جدًا!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>لا يستطيع جدول أفضل النتائج حفظ هذه الرموز: %1</numerusform>
            <numerusform>لا يستطيع جدول أفضل النتائج حفظ هذا الرمز: %1</numerusform>
            <numerusform>لا يستطيع جدول أفضل النتائج حفظ هذين الرمزين: %1</numerusform>
            <numerusform>لا يستطيع جدول أفضل النتائج حفظ هذه الرموز: %1</numerusform>
            <numerusform>لا يستطيع جدول أفضل النتائج حفظ هذه الرموز: %1</numerusform>
            <numerusform>لا يستطيع جدول أفضل النتائج حفظ هذه الرموز: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>سيحفظ جدول أفضل النتائج الاسم هكذا. أبقِه أو عدّله:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>الاسم طويل جدًا: عدد رموزه كما يُحفظ في جدول أفضل النتائج %n، والحد الأقصى 14.</numerusform>
            <numerusform>الاسم طويل جدًا: عدد رموزه كما يُحفظ في جدول أفضل النتائج %n، والحد الأقصى 14.</numerusform>
            <numerusform>الاسم طويل جدًا: عدد رموزه كما يُحفظ في جدول أفضل النتائج %n، والحد الأقصى 14.</numerusform>
            <numerusform>الاسم طويل جدًا: عدد رموزه كما يُحفظ في جدول أفضل النتائج %n، والحد الأقصى 14.</numerusform>
            <numerusform>الاسم طويل جدًا: عدد رموزه كما يُحفظ في جدول أفضل النتائج %n، والحد الأقصى 14.</numerusform>
            <numerusform>الاسم طويل جدًا: عدد رموزه كما يُحفظ في جدول أفضل النتائج %n، والحد الأقصى 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>لا يحتوي هذا الاسم على أي رمز يستطيع جدول أفضل النتائج حفظه.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>رقم قياسي جديد: %n نقطة!</numerusform>
            <numerusform>رقم قياسي جديد: %n نقطة!</numerusform>
            <numerusform>رقم قياسي جديد: %n نقطتان!</numerusform>
            <numerusform>رقم قياسي جديد: %n نقاط!</numerusform>
            <numerusform>رقم قياسي جديد: %n نقطة!</numerusform>
            <numerusform>رقم قياسي جديد: %n نقطة!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>الملف غير موجود!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>المسار غير موجود!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>تم رفض الوصول!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>الذاكرة غير كافية!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>تنسيق ملف EXE غير صالح، أو صورة ملف EXE في الذاكرة تالفة!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>حدث انتهاك للمشاركة على مورد مشترك!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>اقتران الملف غير مكتمل أو غير صالح!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>انتهت مهلة خادم DDE!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>فشلت معاملة DDE!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>خادم DDE مشغول!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>لا يوجد تطبيق مُعدّ لفتح هذا الرابط!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>مكتبة DLL غير موجودة!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>خطأ غير معروف!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>عن Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>سهما الأعلى والأسفل يبدّلان الألوان، وسهما اليسار واليمين يحرّكان العمود، والمسافة تُسقطه.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>إصدار ZEMBRIT %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>مطوّرو Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>بدء لعبة</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>إيقاف مؤقت أو استئناف</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>عن Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>عرض أفضل النتائج</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>الخروج من البرنامج</translation>
    </message>
    <message>
        <source>%1 (%2) - %3;</source>
        <extracomment>A command&apos;s line in the About window: %1 is its letter on the Russian layout, %2 the Latin letter on the same key, %3 what it does. In every language but Russian name only the key the player presses: &quot;%2 - %3;&quot; (&quot;G - Start a game;&quot;).</extracomment>
        <translation>%3 - %2؛</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Игра окончена!</source>
        <translation>انتهت اللعبة!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;بدء</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>إيقاف &amp;مؤقت</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;عن</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>أفضل ال&amp;نتائج</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>نتيجتك:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>نتيجتك</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>ساحة اللعب</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>اللعبة متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>استُؤنفت اللعبة</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>لا توجد نتائج بعد. العب أولًا!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>تعذّرت قراءة أفضل النتائج!</translation>
    </message>
</context>
</TS>
