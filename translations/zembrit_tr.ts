<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="ru_RU">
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
        <translation>Kullanım: %1 [seçenekler]
Zembrit: dört renkli hücreden oluşan sütunlar kuyuya düşer;
aynı renkteki dört ya da daha fazla hücre bir sıraya gelince yok olur.

Seçenekler:
  -h, --help     Bu yardımı gösterir ve çıkar.
  -v, --version  Sürümü gösterir ve çıkar.
  --patterns     Her renkli hücreyi kendine özgü bir şekille işaretler; böylece
                 hücreler renkleri olmadan da ayırt edilebilir.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>bilinmeyen seçenek &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>неверные параметры.</source>
        <translation>geçersiz seçenekler.</translation>
    </message>
    <message>
        <source>параметр требует значения: %1.</source>
        <translation>seçenek bir değer gerektiriyor: %1.</translation>
    </message>
    <message>
        <source>параметр не принимает значения: %1.</source>
        <translation>seçenek değer almıyor: %1.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <translation>beklenmeyen argüman &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <translation>Daha fazla bilgi için &apos;%1 --help&apos; komutunu çalıştırın.
</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>yazma hatası</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Не могу записать файл рекордов!</source>
        <translation>Rekor tablosu kaydedilemedi!</translation>
    </message>
    <message>
        <source>Как Вас зовут?</source>
        <translation>Adınız nedir?</translation>
    </message>
    <message>
        <source>Так нельзя...</source>
        <extracomment>The answer to a name that contains &quot;==&quot;, which the records file uses between name and score.</extracomment>
        <translation>Bu ada izin verilmiyor.</translation>
    </message>
    <message>
        <source>Слишком длинно!</source>
        <translation>Bu ad çok uzun!</translation>
    </message>
    <message numerus="yes">
        <source>Таблица рекордов не может хранить эти знаки: %1</source>
        <extracomment>%1: the characters of the name that the high score table cannot store in any form (invisible ones by their code, such as U+200D). The plural follows how many there are. English: &quot;The high score table cannot store this character: %1&quot; / &quot;...these characters: %1&quot;</extracomment>
        <translation>
            <numerusform>Rekor tablosu şu karakter(ler)i saklayamaz: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Таблица рекордов запишет имя так. Оставьте его или исправьте:</source>
        <extracomment>The prompt of the name entry when it shows, editable, the form of the name that the high score table can store.</extracomment>
        <translation>Rekor tablosu adı bu şekilde kaydedecek. Olduğu gibi bırakın ya da düzeltin:</translation>
    </message>
    <message numerus="yes">
        <source>Слишком длинно: в таблице рекордов это имя займёт %n знаков, а можно не больше 14.</source>
        <extracomment>%n: how many characters the name has in the form the high score table stores.</extracomment>
        <translation>
            <numerusform>Bu ad çok uzun: rekor tablosunda %n karakter tutuyor, ancak en fazla 14 karakter sığar.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом имени нет ни одного знака, который можно записать.</source>
        <translation>Bu adda kaydedilebilecek hiçbir karakter yok.</translation>
    </message>
    <message numerus="yes">
        <source>Новый рекорд: %n очков!</source>
        <extracomment>Said to a screen reader, and the name entry&apos;s description, when a game ends with a new high score; %n: the score.</extracomment>
        <translation>
            <numerusform>Yeni rekor: %n puan!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Файл не найден!</source>
        <translation>Dosya bulunamadı!</translation>
    </message>
    <message>
        <source>Путь не найден!</source>
        <translation>Yol bulunamadı!</translation>
    </message>
    <message>
        <source>Доступ запрещен!</source>
        <translation>Erişim reddedildi!</translation>
    </message>
    <message>
        <source>Не хватает памяти!</source>
        <translation>Yetersiz bellek!</translation>
    </message>
    <message>
        <source>Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!</source>
        <translation>Geçersiz EXE dosya biçimi ya da EXE dosyasının bellekteki görüntüsü bozuk!</translation>
    </message>
    <message>
        <source>Произошло нарушение защиты для разд. ресурса!</source>
        <translation>Paylaşılan bir kaynakta paylaşım ihlali oluştu!</translation>
    </message>
    <message>
        <source>Неполная или неверная ассоциация для файла!</source>
        <translation>Eksik ya da geçersiz dosya ilişkilendirmesi!</translation>
    </message>
    <message>
        <source>Истек тайм-аут у сервера DDE!</source>
        <translation>DDE sunucusu zaman aşımına uğradı!</translation>
    </message>
    <message>
        <source>Неудачное завершение DDE-транзакции!</source>
        <translation>DDE işlemi başarısız oldu!</translation>
    </message>
    <message>
        <source>Сервер DDE занят!</source>
        <translation>DDE sunucusu meşgul!</translation>
    </message>
    <message>
        <source>Для расширения не найдено ассоциации!</source>
        <translation>Bu bağlantıyı açmak için ayarlanmış bir uygulama yok!</translation>
    </message>
    <message>
        <source>DLL не найдена!</source>
        <translation>DLL bulunamadı!</translation>
    </message>
    <message>
        <source>Неизвестная ошибка!</source>
        <translation>Bilinmeyen hata!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; пробел - &quot;уронить&quot; столбик.</source>
        <translation>Yukarı ve aşağı oklar renklerin sırasını değiştirir, sol ve sağ oklar sütunu kaydırır, boşluk tuşu sütunu düşürür.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>ZEMBRIT вер %1.%2.%3</source>
        <translation>ZEMBRIT sürüm %1.%2.%3</translation>
    </message>
    <message>
        <source>Разработчики Zembrit:</source>
        <translation>Zembrit geliştiricileri:</translation>
    </message>
    <message>
        <source>Пуск игрушки</source>
        <comment>what a command does</comment>
        <extracomment>What a command&apos;s letter does, in the About window&apos;s list of keys.</extracomment>
        <translation>Yeni oyun başlat</translation>
    </message>
    <message>
        <source>Пауза/возобновление</source>
        <comment>what a command does</comment>
        <translation>Duraklat veya sürdür</translation>
    </message>
    <message>
        <source>О программе</source>
        <comment>what a command does</comment>
        <translation>Zembrit hakkında</translation>
    </message>
    <message>
        <source>Показать рекорды</source>
        <comment>what a command does</comment>
        <translation>Rekorları göster</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <comment>what a command does</comment>
        <translation>Programdan çık</translation>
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
        <translation>Oyun bitti!</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <extracomment>The menu items: &quot;&amp;&quot; underlines the letter that chooses the item with Alt.</extracomment>
        <translation>&amp;Başlat</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Rekorlar</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Ваши очки:</source>
        <translation>Puanınız:</translation>
    </message>
    <message>
        <source>Ваши очки</source>
        <extracomment>The score box&apos;s name for assistive technology, followed by the score.</extracomment>
        <translation>Puanınız</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <extracomment>The well&apos;s name for assistive technology.</extracomment>
        <translation>Oyun alanı</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <extracomment>Said to a screen reader when the game pauses.</extracomment>
        <translation>Oyun duraklatıldı</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <extracomment>Said to a screen reader when the game resumes.</extracomment>
        <translation>Oyun devam ediyor</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>Рекорды</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Нет таблицы рекордов. Играйте...</source>
        <translation>Henüz rekor yok. Önce bir oyun oynayın!</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу рекордов!</source>
        <translation>Rekor tablosu okunamadı!</translation>
    </message>
</context>
</TS>
