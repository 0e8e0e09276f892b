<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="ru_RU">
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
        <translation>استفاده: %1 [گزینه‌ها]
Zembrit: ستون‌هایی از چهار خانهٔ رنگی در چاه می‌افتند؛
چهار خانهٔ هم‌رنگ یا بیشتر در یک خط ناپدید می‌شوند.

گزینه‌ها:
  -h, --help     نمایش این راهنما و خروج.
  -v, --version  نمایش نسخه و خروج.
  --patterns     نشان‌دار کردن هر خانهٔ رنگی با نقشی ویژه، تا خانه‌ها
                 بدون رنگ هم از هم شناخته شوند.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>گزینهٔ ناشناخته «%1».</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>گزینه‌های نامعتبر.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>گزینهٔ «%1» به مقدار نیاز دارد.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>گزینهٔ «%1» مقداری نمی‌پذیرد.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>آرگومان اضافی «%1».</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>برای اطلاعات بیشتر «%1 --help» را اجرا کنید.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>خطای نوشتن</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>بهترین امتیازها ذخیره نشد!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>نام شما چیست؟</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>این نام مجاز نیست.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>این نام خیلی طولانی است!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>جدول بهترین امتیازها نمی‌تواند این نویسه‌ها را نگه دارد: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>جدول بهترین امتیازها نام را این‌گونه ذخیره می‌کند. آن را نگه دارید یا تغییر دهید:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>این نام خیلی طولانی است: در جدول بهترین امتیازها %n نویسه می‌شود و حداکثر 14 نویسه مجاز است.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>این نام هیچ نویسه‌ای ندارد که جدول بهترین امتیازها بتواند ذخیره کند.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>رکورد تازه: %n امتیاز!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>پرونده پیدا نشد!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>مسیر پیدا نشد!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>دسترسی ممنوع است!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>حافظه کافی نیست!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>قالب پروندهٔ EXE نامعتبر است یا تصویر آن در حافظه آسیب دیده است!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>در یک منبع مشترک نقض اشتراک رخ داد!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>پیوند پرونده ناقص یا نامعتبر است!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>مهلت کارساز DDE به پایان رسید!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>تراکنش DDE ناموفق بود!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>کارساز DDE مشغول است!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>هیچ برنامه‌ای برای باز کردن این پیوند تنظیم نشده است!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>کتابخانهٔ DLL پیدا نشد!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>خطای ناشناخته!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>دربارهٔ Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>پیکان‌های بالا و پایین رنگ‌ها را می‌چرخانند، پیکان‌های چپ و راست ستون را جابه‌جا می‌کنند و فاصله آن را می‌اندازد.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>نسخهٔ ZEMBRIT %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>سازندگان Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>شروع بازی</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>مکث یا ادامه</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>دربارهٔ Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>نمایش بهترین امتیازها</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>خروج از برنامه</translation>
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
        <translation>بازی تمام شد!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;شروع</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;مکث</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;درباره</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;بهترین امتیازها</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>امتیاز شما:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>امتیاز شما</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>زمین بازی</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>بازی متوقف شد</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>بازی ادامه یافت</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>بهترین امتیازها</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>هنوز امتیازی ثبت نشده است. اول یک بازی کنید!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>خواندن بهترین امتیازها ممکن نشد!</translation>
    </message>
</context>
</TS>
