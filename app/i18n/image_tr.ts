<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>Görüntü açılamadı. Dosya hasarlı ya da okunamayan bir biçimde olabilir.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>HEIC ve AVIF desteği yüklenemiyor.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>Görüntü dışa aktarım için hazırlanamadı.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Sağa Döndür</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Görüntüyü Dışa Aktar</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Ok</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Vurgula</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Mozaik</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Seçimi Sil</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Araç Seçenekleri</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Korunacak alanı seçmek için görüntü üzerinde sürükleyin.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Görüntü kırpıldı</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Metin yazın</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>İnce Çizgi</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Orta Çizgi</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Kalın Çizgi</translation>
    </message>
</context>
</TS>
