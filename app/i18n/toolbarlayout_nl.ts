<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Openen in browser</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Herladen</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Bitsnelheid</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Audio exporteren</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Audio-info</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Samplefrequentie</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>Kopiëren als PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Bron kopiëren</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>Opslaan als PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Bron tonen</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Viewport</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>Kopiëren als PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Onderwerp uitknippen</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Uitknippen</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Filmstrip verbergen</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Filmstrip tonen</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Tekst herkennen</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Adaptief</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Dambord</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Achtergrond</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Afbeelding vertalen</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Kopiëren als opgemaakte tekst</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Word-document</translation>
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
        <translation>PNG-afbeelding</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Volledige lengte</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Opslaan…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>Openen in venster</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Audiospoor verwijderen</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Clip exporteren</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Clip exporteren…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Frame annoteren</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Frame kopiëren</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Frame opslaan…</translation>
    </message>
</context>
</TS>
