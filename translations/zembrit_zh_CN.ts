<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru_RU">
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
        <translation>用法：%1 [选项]
Zembrit：由四个彩色方块组成的竖条落入井中；
同色方块连成一线达到四个或更多时便会消除。

选项：
  -h, --help     显示此帮助并退出。
  -v, --version  显示版本并退出。
  --patterns     为每个彩色方块加上各自的图案，
                 即使不看颜色也能区分方块。
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>选项无效。</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>选项“%1”需要一个值。</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>选项“%1”不接受值。</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>请执行“%1 --help”获取更多信息。
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>写入错误</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>无法保存最高分！</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>您叫什么名字？</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>不能使用这个名字。</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>这个名字太长了！</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>最高分榜无法保存以下字符：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>最高分榜将这样保存名字。保留或修改它：</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>名字太长：保存到最高分榜后有 %n 个字符，最多只能有 14 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>这个名字中没有任何最高分榜可以保存的字符。</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>新纪录：%n 分！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>找不到文件！</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>找不到路径！</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>拒绝访问！</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>EXE 文件格式无效，或内存中的 EXE 文件映像已损坏！</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>共享资源发生共享冲突！</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>文件关联不完整或无效！</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>DDE 服务器超时！</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE 事务失败！</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE 服务器忙！</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>没有设置用于打开此链接的应用程序！</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>找不到 DLL！</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>关于 Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>上下方向键轮换颜色，左右方向键移动竖条，空格键让它落下。</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT 版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Zembrit 开发者：</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>暂停或继续</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>关于 Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>查看最高分</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>%1 (%2) - %3;</source>
        <extracomment>A command&apos;s line in the About window: %1 is its letter on the Russian layout, %2 the Latin letter on the same key, %3 what it does. In every language but Russian name only the key the player presses: &quot;%2 - %3;&quot; (&quot;G - Start a game;&quot;).</extracomment>
        <translation>%2 - %3；</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Игра окончена!</source>
        <translation>游戏结束！</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>高分(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>您的得分：</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>您的得分</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>游戏区</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>游戏已暂停</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>游戏继续</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>还没有最高分记录。先玩一局吧！</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>无法读取最高分！</translation>
    </message>
</context>
</TS>
