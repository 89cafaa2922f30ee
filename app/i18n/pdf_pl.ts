<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>Nie można odczytać pliku jako dokumentu PDF lub jest on zabezpieczony hasłem.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>Nie można wyrenderować tej strony.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>Nie można zapisać dokumentu PDF.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>Ten plik PDF jest podpisany. Zapisanie w nim zmian unieważni podpis: zapisz je jako kopię, aby podpisany plik pozostał bez zmian.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (edytowany)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>Nie można wyeksportować strony jako obrazu.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Obróć stronę</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Wcześniej</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Przesuń stronę w górę</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Przesuń stronę w dół</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Usuń stronę</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>Dołącz strony z plików PDF…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Zapisz stronę jako obraz…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Działania na stronie</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Dołączono strony</translation>
    </message>
</context>
</TS>
