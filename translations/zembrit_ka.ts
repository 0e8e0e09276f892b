<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka" sourcelanguage="ru_RU">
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
        <translation>გამოყენება: %1 [პარამეტრები]
Zembrit: ოთხი ფერადი უჯრისგან შემდგარი სვეტები ჭაში ცვივა;
ერთ ხაზზე მდგარი ერთი ფერის ოთხი ან მეტი უჯრა ქრება.

პარამეტრები:
  -h, --help     ამ დახმარების ჩვენება და გასვლა.
  -v, --version  ვერსიის ჩვენება და გასვლა.
  --patterns     თითოეული ფერადი უჯრის საკუთარი ნიშნით მონიშვნა, რომ
                 უჯრების გარჩევა ფერების გარეშეც შეიძლებოდეს.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>უცნობი პარამეტრი „%1“.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>არასწორი პარამეტრები.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>პარამეტრს მნიშვნელობა სჭირდება: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>პარამეტრი მნიშვნელობას არ იღებს: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>მოულოდნელი არგუმენტი „%1“.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>დამატებითი ინფორმაციისთვის გაუშვით „%1 --help“.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>ჩაწერის შეცდომა</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>რეკორდების ცხრილის შენახვა ვერ მოხერხდა!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>რა გქვიათ?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>ასეთი სახელი დაუშვებელია.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>სახელი ძალიან გრძელია!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>რეკორდების ცხრილი ამ სიმბოლოს ვერ შეინახავს: %1</numerusform>
            <numerusform>რეკორდების ცხრილი ამ სიმბოლოებს ვერ შეინახავს: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>რეკორდების ცხრილი სახელს ასე ჩაწერს. დატოვეთ ან შეასწორეთ:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>სახელი ძალიან გრძელია: რეკორდების ცხრილში ის %n სიმბოლოს დაიკავებს, დასაშვებია არაუმეტეს 14.</numerusform>
            <numerusform>სახელი ძალიან გრძელია: რეკორდების ცხრილში ის %n სიმბოლოს დაიკავებს, დასაშვებია არაუმეტეს 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>ამ სახელში არ არის არც ერთი სიმბოლო, რომლის ჩაწერაც შეიძლება.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>ახალი რეკორდი: %n ქულა!</numerusform>
            <numerusform>ახალი რეკორდი: %n ქულა!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>ფაილი ვერ მოიძებნა!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>გზა ვერ მოიძებნა!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>წვდომა აკრძალულია!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>მეხსიერება არასაკმარისია!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>EXE ფაილის ფორმატი არასწორია, ან მეხსიერებაში EXE ფაილის ასლი დაზიანებულია!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>გაზიარებულ რესურსზე მოხდა გაზიარების დარღვევა!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>ფაილის ასოციაცია არასრული ან არასწორია!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>DDE სერვერის მოლოდინის დრო ამოიწურა!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE ტრანზაქცია ვერ შესრულდა!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE სერვერი დაკავებულია!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>ამ ბმულის გასახსნელად არცერთი პროგრამა არ არის მითითებული!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL ვერ მოიძებნა!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>უცნობი შეცდომა!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>თამაშის შესახებ</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>ისრები ზემოთ და ქვემოთ ფერებს ადგილს უცვლის, ისრები მარცხნივ და მარჯვნივ სვეტს გადააადგილებს, ჰარი კი სვეტს ჩამოაგდებს.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>დახურვა</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT ვერსია %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Zembrit-ის შემქმნელები:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>თამაშის დაწყება</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>პაუზა ან გაგრძელება</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Zembrit-ის შესახებ</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>რეკორდების ჩვენება</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>პროგრამიდან გასვლა</translation>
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
        <translation>თამაში დასრულდა!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;დაწყება</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;პაუზა</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;შესახებ</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;რეკორდები</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;გასვლა</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>თქვენი ქულა:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>თქვენი ქულა</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>სათამაშო ველი</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>თამაში შეჩერებულია</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>თამაში გრძელდება</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>რეკორდები</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>დახურვა</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>რეკორდები ჯერ არ არის. დაიწყეთ თამაში!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>რეკორდების ცხრილის წაკითხვა ვერ მოხერხდა!</translation>
    </message>
</context>
</TS>
