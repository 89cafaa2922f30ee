<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Szybkość transmisji</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Eksportuj dźwięk</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Informacje o dźwięku</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Skopiuj ścieżkę</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>Skopiuj jako PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Skopiuj źródło</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>Zapisz jako PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Pokaż źródło</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Obszar widoku</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>Skopiuj jako PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Wytnij obiekt</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Wytnij</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Ukryj taśmę miniatur</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Pokaż taśmę miniatur</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Rozpoznaj tekst</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Adaptacyjne</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Szachownica</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Ciemne</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Jasne</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Tło</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Przetłumacz</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Przetłumacz obraz</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Skopiuj jako tekst sformatowany</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message id="md.export.html">
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message id="md.export.pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="md.export.png">
        <source>PNG Image</source>
        <translation>Obraz PNG</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Pełna długość</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Zapisz…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>Otwórz w oknie</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Usuń ścieżkę dźwiękową</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Eksportuj klip</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Eksportuj klip…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Klatka</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Dodaj adnotacje do klatki</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Skopiuj klatkę</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Zapisz klatkę…</translation>
    </message>
</context>
</TS>
