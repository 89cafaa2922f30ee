<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Xuất âm thanh</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>Lùi 10 giây</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Giữ nguyên</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>Tiến 10 giây</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Tách âm thanh</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Tốc độ khung hình</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Độ phân giải</translation>
    </message>
</context>
</TS>
