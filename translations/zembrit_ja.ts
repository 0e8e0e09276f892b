<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ru_RU">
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
        <translation>使い方: %1 [オプション]
Zembrit: 4 つの色付きセルでできた列が井戸に落ちてきます。
同じ色のセルが一直線に 4 つ以上並ぶと消えます。

オプション:
  -h, --help     このヘルプを表示して終了します。
  -v, --version  バージョンを表示して終了します。
  --patterns     色付きのセルそれぞれに固有の模様を付け、色がなくても
                 セルを見分けられるようにします。
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>オプションが正しくありません。</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>オプション「%1」には値が必要です。</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>オプション「%1」は値を取りません。</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>余分な引数「%1」があります。</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>詳しくは「%1 --help」を実行してください。
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>書き込みエラー</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>ハイスコアを保存できませんでした！</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>お名前は？</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>その名前は使えません。</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>その名前は長すぎます！</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>ハイスコア表に保存できない文字があります：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>ハイスコア表には名前がこのように保存されます。このままにするか、書き直してください：</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>名前が長すぎます。ハイスコア表では %n 文字になりますが、14 文字までしか保存できません。</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>この名前には、ハイスコア表に保存できる文字がありません。</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>新記録：%n 点！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>ファイルが見つかりません！</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>パスが見つかりません！</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>アクセスが拒否されました！</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>メモリが不足しています！</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>EXE ファイルの形式が無効か、メモリ上の EXE ファイルのイメージが壊れています！</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>共有リソースで共有違反が発生しました！</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>ファイルの関連付けが不完全か無効です！</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>DDE サーバーがタイムアウトしました！</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE トランザクションが失敗しました！</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE サーバーがビジー状態です！</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>このリンクを開くアプリケーションが設定されていません！</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL が見つかりません！</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>不明なエラーです！</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Zembrit について</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>上下の矢印キーで色を入れ替え、左右の矢印キーで列を動かし、スペースキーで落とします。</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT バージョン %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Zembrit の開発者：</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>ゲームを開始</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>一時停止／再開</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Zembrit について</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>ハイスコアを表示</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>プログラムを終了</translation>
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
        <translation>ゲームオーバー！</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>中断(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>記録(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>得点：</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>得点</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>ゲーム盤</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>ゲーム再開</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>ハイスコアはまだありません。まずは一度遊んでみてください！</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>ハイスコアを読み込めませんでした！</translation>
    </message>
</context>
</TS>
