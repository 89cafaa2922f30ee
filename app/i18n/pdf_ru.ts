<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>Не удалось прочитать файл как документ PDF, или он защищён паролем.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>Не удалось отрисовать эту страницу.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>Не удалось сохранить документ PDF.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>Этот PDF подписан. Сохранение изменений поверх него нарушит подпись: сохраните их как копию, чтобы подписанный файл остался без изменений.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (изменён)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>Не удалось экспортировать страницу как изображение.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Повернуть страницу</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Раньше</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Переместить страницу вверх</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Переместить страницу вниз</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>Добавить страницы из файлов PDF…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Сохранить страницу как изображение…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Действия со страницей</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Страницы добавлены</translation>
    </message>
</context>
</TS>
