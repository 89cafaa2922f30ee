<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Uygulandı</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Brevix'i Kullan</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Örneğin</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>Bunu istediğiniz zaman Ayarlar'dan değiştirebilirsiniz.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Diğer uygulamalarınız olduğu gibi kalır</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix yalnızca önerilen dosya türlerini değiştirir.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Dosyaları Brevix ile aç</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Bir dosya nasıl önizlemeye ve dışa aktarıma dönüşür.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Ayrıştır</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Önizleme hattı</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Thunar'ı Aç</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Daha Sonra</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>HERBARYUM · NO. 12</translation>
    </message>
    <message id="onboarding.leaf.contact">
        <source>ana@cadro.example</source>
        <translation>ana@cadro.example</translation>
    </message>
    <message id="onboarding.leaf.species">
        <source>Ficus lyrata</source>
        <translation>Ficus lyrata</translation>
    </message>
    <message id="onboarding.report.growth">
        <source>Growth ahead of plan</source>
        <translation>Büyüme planın önünde</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>RAPOR</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>Bu çeyrek 1.284 sipariş</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>3. Çeyrek 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>3. çeyrek satışları uçuşta</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>3. çeyrek satışları</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Doğu</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Büyüme</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Kuzey</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Siparişler</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Gelir</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Güney</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>Batı</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Brevix'in Thunar'ın dosya listesini okuyup okuyamadığı denetleniyor…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix boşluk tuşunu görebiliyor; önizlemeyi açın.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Önizlemek için Thunar'da bir dosyanın üzerinde Boşluk tuşuna basın.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Thunar'da bir dosya seçin ve Boşluk'a basın. Burada deneyin: Boşluk, Yukarı ve Aşağı çalışır.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Liste Görünümünü Kullan</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar, boşluk tuşu önizlemesini en iyi, başlıkta tam yol gösterilen liste görünümünde sunar.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Boşluk tuşuyla önizleme</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Brevix'e Hoş Geldiniz</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Herhangi bir dosyaya boşluk tuşuyla, doğrudan Thunar'dan göz atın.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Başlayın</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Kes</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Diyagram</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Mozaik</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Yeniden Sırala</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Vurgula</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>Boşluk tuşu önizlemesi açık</translation>
    </message>
</context>
</TS>
