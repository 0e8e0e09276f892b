<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/platform/commandline.cpp" line="+36"/>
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
        <location line="+84"/>
        <source>неизвестный параметр «%1».</source>
        <translation>opção desconhecida “%1”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>неверные параметры.</source>
        <translation>opções inválidas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>параметр требует значения: %1.</source>
        <translation>a opção “%1” requer um valor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>параметр не принимает значения: %1.</source>
        <translation>a opção “%1” não aceita valor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>лишний аргумент «%1».</source>
        <translation>argumento inesperado “%1”.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Tente “%1 --help” para mais informações.
</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>ошибка записи</source>
        <translation>erro de gravação</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <location filename="../src/records/saverecord.cpp" line="+26"/>
        <source>Не могу записать файл рекордов!</source>
        <translation>Não foi possível salvar os recordes!</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>Как Вас зовут?</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name containing &quot;==&quot;, which the records file uses between the name and the score.</extracomment>
        <translation>Esse nome não é permitido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Слишком длинно!</source>
        <translation>Esse nome é longo demais!</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the records file cannot hold in any form, an invisible one by its code (U+200D).</extracomment>
        <translation>
            <numerusform>A tabela de recordes não pode armazenar este caractere: %1</numerusform>
            <numerusform>A tabela de recordes não pode armazenar estes caracteres: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>Prompt of the name entry when it opens with the name as the records file holds it, which the player may keep or change.</extracomment>
        <translation>A tabela de recordes vai armazenar o nome assim. Mantenha ou altere:</translation>
    </message>
    <message numerus="yes">
        <location line="-22"/>
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: the characters of the name in the form the records file holds it.</extracomment>
        <translation>
            <numerusform>Esse nome é longo demais: na tabela de recordes ele ocupa %n caractere, e o máximo são 14.</numerusform>
            <numerusform>Esse nome é longo demais: na tabela de recordes ele ocupa %n caracteres, e o máximo são 14.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Esse nome não tem nenhum caractere que a tabela de recordes possa armazenar.</translation>
    </message>
    <message numerus="yes">
        <location line="-25"/>
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader as the name entry opens, and its description.</extracomment>
        <translation>
            <numerusform>Novo recorde: %n ponto!</numerusform>
            <numerusform>Novo recorde: %n pontos!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/ui/frmabout.cpp" line="+76"/>
        <source>Файл не найден!</source>
        <extracomment>A link of the About window could not be opened: these messages name the failures of Windows&apos; shell, most of which cannot happen on Linux. Keep them short.</extracomment>
        <translation>Arquivo não encontrado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Путь не найден!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Caminho não encontrado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Доступ запрещен!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Acesso negado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Не хватает памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell).</extracomment>
        <translation>Memória insuficiente!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Formato de arquivo EXE inválido, ou a imagem do arquivo EXE na memória está danificada!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Ocorreu uma violação de compartilhamento em um recurso compartilhado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неполная или неверная ассоциация для файла!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>Associação de arquivo incompleta ou inválida!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Истек тайм-аут у сервера DDE!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>O tempo limite do servidor DDE se esgotou!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неудачное завершение DDE-транзакции!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>A transação DDE falhou!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сервер DDE занят!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>O servidor DDE está ocupado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Для расширения не найдено ассоциации!</source>
        <extracomment>What a Linux player sees when no program on the desktop opens the About window&apos;s link.</extracomment>
        <translation>Nenhum aplicativo está configurado para abrir este link!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DLL не найдена!</source>
        <extracomment>A link could not be opened (a failure of Windows&apos; shell, which cannot happen on Linux).</extracomment>
        <translation>DLL não encontrada!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неизвестная ошибка!</source>
        <extracomment>A link of the About window could not be opened, for a reason not known.</extracomment>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>О программе</source>
        <translation>Sobre o Zembrit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>As setas para cima e para baixo trocam as cores de lugar, as setas para a esquerda e para a direita movem a coluna e a barra de espaço a faz cair.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versão %1.%2.%3</translation>
    </message>
    <message>
        <location filename="../src/ui/include/ui/authorlinks.h" line="+10"/>
        <source>Разработчики Zembrit:</source>
        <translation>Desenvolvedores do Zembrit:</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="+19"/>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Iniciar uma partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Pausar ou continuar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Sobre o Zembrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Mostrar os recordes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 (%2) - %3;</source>
        <extracomment>A command&apos;s line in the About window: %1 is its letter on the Russian layout, %2 the Latin letter on the same key, %3 what it does. Each marker is filled by its number, and a line may leave %1 out: outside Russian, name only the Latin letter the player presses (English: &quot;%2 - %3;&quot;, which reads &quot;G - Start a game;&quot;).</extracomment>
        <translation>%2 - %3;</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="+238"/>
        <source>Игра окончена!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <location filename="../src/ui/commandkeys.cpp" line="-85"/>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>П&amp;ауза</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;О программе</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Рекорды</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Выход</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="-125"/>
        <source>Ваши очки:</source>
        <translation>Sua pontuação:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Sua pontuação</translation>
    </message>
    <message>
        <location filename="../src/ui/wellview.cpp" line="+53"/>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Área de jogo</translation>
    </message>
    <message>
        <location filename="../src/ui/frmmain.cpp" line="+109"/>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Jogo pausado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Jogo retomado</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <location filename="../src/ui/frmrec.cpp" line="+11"/>
        <source>Рекорды</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Ainda não há recordes. Jogue uma partida primeiro!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Não foi possível ler os recordes!</translation>
    </message>
</context>
</TS>
