<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="ru_RU">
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
        <translation>Käyttö: %1 [valitsimet]
Zembrit: neljän värillisen ruudun pylväät putoavat kaivoon;
vähintään neljä samanväristä ruutua rivissä katoaa.

Valitsimet:
  -h, --help     Näytä tämä ohje ja lopeta.
  -v, --version  Näytä versio ja lopeta.
  --patterns     Merkitse jokainen värillinen ruutu omalla kuviollaan, jotta
                 ruudut erottuvat toisistaan myös ilman värejä.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>tuntematon valitsin ”%1”.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>virheelliset valitsimet.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>valitsin ”%1” vaatii arvon.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>valitsin ”%1” ei ota arvoa.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>odottamaton argumentti ”%1”.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Lisätietoja saat komennolla ”%1 --help”.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>kirjoitusvirhe</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Ennätyksiä ei voitu tallentaa!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Mikä on nimesi?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Tämä nimi ei ole sallittu.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Nimi on liian pitkä!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Ennätyslistaan ei voi tallentaa tätä merkkiä: %1</numerusform>
            <numerusform>Ennätyslistaan ei voi tallentaa näitä merkkejä: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Ennätyslista tallentaa nimen näin. Pidä se tai muuta sitä:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Nimi on liian pitkä: ennätyslistassa se vie %n merkin, mutta enimmäispituus on 14.</numerusform>
            <numerusform>Nimi on liian pitkä: ennätyslistassa se vie %n merkkiä, mutta enimmäispituus on 14.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Nimessä ei ole yhtään merkkiä, jonka ennätyslista voisi tallentaa.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Uusi ennätys: %n piste!</numerusform>
            <numerusform>Uusi ennätys: %n pistettä!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Tiedostoa ei löydy!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Polkua ei löydy!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Pääsy estetty!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Muisti ei riitä!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Virheellinen EXE-tiedoston muoto, tai EXE-tiedoston muistikuva on vioittunut!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Jaetun resurssin käytössä tapahtui jakorikkomus!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Tiedostokytkentä on puutteellinen tai virheellinen!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>DDE-palvelin ei vastannut ajoissa!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE-tapahtuma epäonnistui!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE-palvelin on varattu!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Tämän linkin avaamiseen ei ole määritetty sovellusta!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL-tiedostoa ei löydy!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Tuntematon virhe!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Tietoja Zembritistä</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Ylä- ja alanuoli vaihtavat värien järjestystä, vasen ja oikea nuoli siirtävät pylvästä, välilyönti pudottaa sen.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT versio %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Zembritin kehittäjät:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Aloita peli</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Keskeytä tai jatka</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Tietoja Zembritistä</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Näytä ennätykset</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Lopeta ohjelma</translation>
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
        <translation>Peli päättyi!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Aloita</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Tauko</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>T&amp;ietoja</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Ennätykset</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Pisteesi:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Pisteesi</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Pelialue</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Peli on tauolla</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Peli jatkuu</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Ennätykset</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Ei vielä ennätyksiä. Pelaa ensin yksi peli!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Ennätyksiä ei voitu lukea!</translation>
    </message>
</context>
</TS>
