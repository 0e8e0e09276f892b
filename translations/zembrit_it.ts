<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ru_RU">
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
        <translation>Uso: %1 [opzioni]
Zembrit: colonne di quattro caselle colorate cadono in un pozzo;
quattro o più caselle dello stesso colore in fila scompaiono.

Opzioni:
  -h, --help     Mostra questo aiuto ed esce.
  -v, --version  Mostra la versione ed esce.
  --patterns     Contrassegna ogni casella colorata con un simbolo proprio, in
                 modo da distinguere le caselle anche senza i colori.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>opzioni non valide.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>l'opzione «%1» richiede un valore.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>l'opzione «%1» non accetta valori.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Usare «%1 --help» per ulteriori informazioni.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>errore di scrittura</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Impossibile salvare i record!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Come ti chiami?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Questo nome non è consentito.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Questo nome è troppo lungo!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>La tabella dei record non può memorizzare questo carattere: %1</numerusform>
            <numerusform>La tabella dei record non può memorizzare questi caratteri: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>La tabella dei record memorizzerà il nome così. Lascialo com'è o modificalo:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Questo nome è troppo lungo: nella tabella dei record occupa %n carattere, ma ne sono ammessi al massimo 14.</numerusform>
            <numerusform>Questo nome è troppo lungo: nella tabella dei record occupa %n caratteri, ma ne sono ammessi al massimo 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Questo nome non contiene alcun carattere che la tabella dei record possa memorizzare.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Nuovo record: %n punto!</numerusform>
            <numerusform>Nuovo record: %n punti!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>File non trovato!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Percorso non trovato!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Accesso negato!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Formato del file EXE non valido, o immagine del file EXE in memoria danneggiata!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Si è verificata una violazione di condivisione su una risorsa condivisa!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Associazione di file incompleta o non valida!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Il server DDE non ha risposto in tempo!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>La transazione DDE non è riuscita!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>Il server DDE è occupato!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Nessuna applicazione è configurata per aprire questo collegamento!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL non trovata!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Errore sconosciuto!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Informazioni su Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Le frecce su e giù cambiano l'ordine dei colori, le frecce sinistra e destra spostano la colonna, la barra spaziatrice la fa cadere.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versione %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Gli sviluppatori di Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Inizia una partita</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Metti in pausa o riprendi</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Informazioni su Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Mostra i record</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Esci dal programma</translation>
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
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Il tuo punteggio:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Il tuo punteggio</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Gioco in pausa</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Gioco ripreso</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Ancora nessun record. Gioca prima una partita!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Impossibile leggere i record!</translation>
    </message>
</context>
</TS>
