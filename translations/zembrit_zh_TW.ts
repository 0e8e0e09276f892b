<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ru_RU">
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
        <translation>用法：%1 [選項]
Zembrit：由四個彩色方塊組成的直條落入井中；
同色方塊連成一線達到四個或以上時便會消除。

選項：
  -h, --help     顯示此說明並結束。
  -v, --version  顯示版本並結束。
  --patterns     為每個彩色方塊加上各自的圖案，
                 即使不看顏色也能分辨方塊。
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>未知的選項「%1」。</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>選項無效。</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>選項「%1」需要一個值。</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>選項「%1」不接受值。</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>多餘的引數「%1」。</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>請執行「%1 --help」以取得更多資訊。
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>寫入錯誤</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>無法儲存最高分！</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>請問您的名字？</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>不能使用這個名字。</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>這個名字太長了！</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>最高分榜無法儲存以下字元：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>最高分榜會這樣儲存名字。保留或修改它：</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>名字太長：儲存到最高分榜後有 %n 個字元，最多只能有 14 個。</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>這個名字中沒有任何最高分榜可以儲存的字元。</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>新紀錄：%n 分！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>找不到檔案！</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>找不到路徑！</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>存取被拒！</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>記憶體不足！</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>EXE 檔案格式無效，或記憶體中的 EXE 檔案映像已損毀！</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>共用資源發生共用違規！</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>檔案關聯不完整或無效！</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>DDE 伺服器逾時！</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE 交易失敗！</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE 伺服器忙碌中！</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>沒有設定用來開啟此連結的應用程式！</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>找不到 DLL！</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>未知的錯誤！</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>關於 Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>上下方向鍵輪換顏色，左右方向鍵移動直條，空白鍵讓它落下。</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT 版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Zembrit 開發者：</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>開始遊戲</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>暫停或繼續</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>關於 Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>檢視最高分</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>結束程式</translation>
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
        <translation>遊戲結束！</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>暫停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>高分(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>結束(&amp;X)</translation>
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
        <translation>遊戲區</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>遊戲已暫停</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>遊戲繼續</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>還沒有最高分紀錄。先玩一局吧！</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>無法讀取最高分！</translation>
    </message>
</context>
</TS>
