<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>تعذر فتح الصورة. قد يكون الملف تالفًا أو بتنسيق لا يمكن قراءته.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>تعذر تحميل دعم HEIC وAVIF.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>تعذر تجهيز الصورة للتصدير.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>تصدير الصورة</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>سهم</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>تظليل</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>فسيفساء</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>حذف المحدد</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>خيارات الأداة</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>اسحب على الصورة لاختيار المنطقة المراد إبقاؤها.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>اقتُصّت الصورة</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>اكتب نصًا</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>خط رفيع</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>خط متوسط</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>خط سميك</translation>
    </message>
</context>
</TS>
