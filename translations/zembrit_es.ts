<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru_RU">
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
        <translation>Uso: %1 [opciones]
Zembrit: columnas de cuatro casillas de colores caen en un pozo;
cuatro o más casillas del mismo color en línea desaparecen.

Opciones:
  -h, --help     Muestra esta ayuda y sale.
  -v, --version  Muestra la versión y sale.
  --patterns     Marca cada casilla de color con un símbolo propio, para que
                 las casillas se distingan también sin sus colores.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>opción desconocida «%1».</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>opciones no válidas.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>la opción «%1» requiere un valor.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>la opción «%1» no admite ningún valor.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>error de escritura</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>¡No se han podido guardar los récords!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>¿Cuál es su nombre?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Ese nombre no está permitido.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>¡Ese nombre es demasiado largo!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>La tabla de récords no puede guardar este carácter: %1</numerusform>
            <numerusform>La tabla de récords no puede guardar estos caracteres: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>La tabla de récords guardará el nombre así. Consérvelo o cámbielo:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Ese nombre es demasiado largo: en la tabla de récords ocupa %n carácter y caben como máximo 14.</numerusform>
            <numerusform>Ese nombre es demasiado largo: en la tabla de récords ocupa %n caracteres y caben como máximo 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Ese nombre no tiene ningún carácter que la tabla de récords pueda guardar.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>¡Nuevo récord: %n punto!</numerusform>
            <numerusform>¡Nuevo récord: %n puntos!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>¡Ruta no encontrada!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>¡Acceso denegado!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>¡Formato de archivo EXE no válido, o la imagen del archivo EXE en memoria está dañada!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>¡Se produjo una infracción de uso compartido en un recurso compartido!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>¡Asociación de archivo incompleta o no válida!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>¡Se agotó el tiempo de espera del servidor DDE!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>¡Falló la transacción DDE!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>¡El servidor DDE está ocupado!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>¡No hay ninguna aplicación configurada para abrir este enlace!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>¡No se encontró la DLL!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>¡Error desconocido!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Acerca de Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Las flechas arriba y abajo cambian el orden de los colores, las flechas izquierda y derecha mueven la columna y la barra espaciadora la deja caer.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Desarrolladores de Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Empezar una partida</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pausar o reanudar</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Acerca de Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Ver los récords</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Salir del programa</translation>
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
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Su puntuación:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Su puntuación</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Área de juego</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Juego en pausa</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Juego reanudado</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Aún no hay récords. ¡Juegue primero una partida!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>¡No se han podido leer los récords!</translation>
    </message>
</context>
</TS>
