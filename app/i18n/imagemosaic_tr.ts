<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>Akıllı Mozaik</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>Taranıyor…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>E-posta adresleri, telefon numaraları, yüzler ve kodlar gibi kişisel bilgileri bul ve maskele</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>Pikselleştir</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>Bulanıklaştır</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>İnce</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>Kaba</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>Hassas içerik bulunamadı</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>%1 hassas alan bulundu</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>Görüntü hassas içerik için taranamadı.</translation>
    </message>
</context>
</TS>
