<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Sesi Dışa Aktar</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>10 Saniye Geri</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Koru</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>10 Saniye İleri</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Sesi Çıkar</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Kare Hızı</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
</context>
</TS>
