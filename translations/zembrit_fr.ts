<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru_RU">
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
        <translation>Utilisation : %1 [options]
Zembrit : des colonnes de quatre cases colorées tombent dans un puits ;
quatre cases ou plus de la même couleur alignées disparaissent.

Options :
  -h, --help     Afficher cette aide et quitter.
  -v, --version  Afficher la version et quitter.
  --patterns     Marquer chaque case colorée d’un symbole qui lui est propre,
                 pour distinguer les cases même sans leurs couleurs.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>options non valides.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>l’option « %1 » nécessite une valeur.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>l’option « %1 » n’accepte pas de valeur.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Saisissez « %1 --help » pour plus d’informations.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>erreur d’écriture</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Impossible d’enregistrer les meilleurs scores !</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Quel est votre nom ?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Ce nom n’est pas autorisé.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Ce nom est trop long !</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Le tableau des meilleurs scores ne peut pas enregistrer ce caractère : %1</numerusform>
            <numerusform>Le tableau des meilleurs scores ne peut pas enregistrer ces caractères : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Le tableau des meilleurs scores enregistrera le nom ainsi. Gardez-le ou modifiez-le :</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Ce nom est trop long : dans le tableau des meilleurs scores, il compte %n caractère, pour 14 au maximum.</numerusform>
            <numerusform>Ce nom est trop long : dans le tableau des meilleurs scores, il compte %n caractères, pour 14 au maximum.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Ce nom ne contient aucun caractère que le tableau des meilleurs scores puisse enregistrer.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Nouveau record : %n point !</numerusform>
            <numerusform>Nouveau record : %n points !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Chemin introuvable !</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Accès refusé !</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Format de fichier EXE non valide, ou image du fichier EXE en mémoire endommagée !</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Une violation de partage s’est produite sur une ressource partagée !</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Association de fichier incomplète ou non valide !</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>Le délai d’attente du serveur DDE a expiré !</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>La transaction DDE a échoué !</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>Le serveur DDE est occupé !</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Aucune application n’est configurée pour ouvrir ce lien !</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL introuvable !</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Erreur inconnue !</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>À propos de Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Les flèches haut et bas font tourner les couleurs, les flèches gauche et droite déplacent la colonne, la barre d’espace la fait tomber.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT version %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Les développeurs de Zembrit :</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Commencer une partie</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pause ou reprise</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>À propos de Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Afficher les meilleurs scores</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>%1 (%2) - %3;</source>
        <extracomment>A command&apos;s line in the About window: %1 is its letter on the Russian layout, %2 the Latin letter on the same key, %3 what it does. In every language but Russian name only the key the player presses: &quot;%2 - %3;&quot; (&quot;G - Start a game;&quot;).</extracomment>
        <translation>%2 - %3 ;</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Игра окончена!</source>
        <translation>Partie terminée !</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Votre score :</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Votre score</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Aire de jeu</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Partie en pause</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Partie reprise</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Aucun score pour l’instant. Jouez d’abord une partie !</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Impossible de lire les meilleurs scores !</translation>
    </message>
</context>
</TS>
