<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru_RU">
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
        <translation>Uso: %1 [opções]
Zembrit: colunas de quatro blocos coloridos caem em um poço;
quatro ou mais blocos da mesma cor em linha desaparecem.

Opções:
  -h, --help     Mostra esta ajuda e sai.
  -v, --version  Mostra a versão e sai.
  --patterns     Marca cada bloco colorido com um símbolo próprio, para que
                 os blocos possam ser diferenciados mesmo sem as cores.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>opções inválidas.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>a opção “%1” requer um valor.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>a opção “%1” não aceita valor.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Tente “%1 --help” para mais informações.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>erro de gravação</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Não foi possível salvar os recordes!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Esse nome não é permitido.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Esse nome é longo demais!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>A tabela de recordes não pode armazenar este caractere: %1</numerusform>
            <numerusform>A tabela de recordes não pode armazenar estes caracteres: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>A tabela de recordes vai armazenar o nome assim. Mantenha ou altere:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Esse nome é longo demais: na tabela de recordes ele ocupa %n caractere, e o máximo são 14.</numerusform>
            <numerusform>Esse nome é longo demais: na tabela de recordes ele ocupa %n caracteres, e o máximo são 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Esse nome não tem nenhum caractere que a tabela de recordes possa armazenar.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Novo recorde: %n ponto!</numerusform>
            <numerusform>Novo recorde: %n pontos!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Arquivo não encontrado!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Caminho não encontrado!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Acesso negado!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Memória insuficiente!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Formato de arquivo EXE inválido, ou a imagem do arquivo EXE na memória está danificada!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Ocorreu uma violação de compartilhamento em um recurso compartilhado!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Associação de arquivo incompleta ou inválida!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>O tempo limite do servidor DDE se esgotou!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>A transação DDE falhou!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>O servidor DDE está ocupado!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Nenhum aplicativo está configurado para abrir este link!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL não encontrada!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Sobre o Zembrit</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>As setas para cima e para baixo trocam as cores de lugar, as setas para a esquerda e para a direita movem a coluna e a barra de espaço a faz cair.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versão %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Desenvolvedores do Zembrit:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Iniciar uma partida</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pausar ou continuar</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Sobre o Zembrit</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Mostrar os recordes</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Sair do programa</translation>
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
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Sua pontuação:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Sua pontuação</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Área de jogo</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Jogo pausado</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Jogo retomado</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Ainda não há recordes. Jogue uma partida primeiro!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Não foi possível ler os recordes!</translation>
    </message>
</context>
</TS>
