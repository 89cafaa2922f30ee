<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>Özne aranıyor…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>Arka plan kaldırıldı</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>Özne bulunamadı</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>Özne kesilip çıkarılamadı.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>Ölçek</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>Çevrilmiş metni ekle</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>Üst verileri kaldır</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>Kamera, konum ve tarih bilgilerini dışarıda bırakır.</translation>
    </message>
    <message id="image.export.pixel_size">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.export.percent">
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message id="image.export.byte_size">
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
