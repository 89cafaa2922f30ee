<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Audio exportieren</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Audio-Informationen</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>Als PNG kopieren</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Quelltext kopieren</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>Als PNG speichern …</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Quelltext anzeigen</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Anzeigebereich</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>Als PNG kopieren</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Motiv freistellen</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Freistellen</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Filmstreifen ausblenden</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Filmstreifen anzeigen</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Text erkennen</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Angepasst</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Hintergrund</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Bild übersetzen</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Als formatierten Text kopieren</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Word-Dokument</translation>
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
        <translation>PNG-Bild</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Gesamte Länge</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Speichern …</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Stumm schalten</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Ton einschalten</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>In Fenster öffnen</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Tonspur entfernen</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Clip exportieren</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Clip exportieren …</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Einzelbild</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Einzelbild annotieren</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Einzelbild kopieren</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Einzelbild speichern …</translation>
    </message>
</context>
</TS>
