<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>Không có thiết bị âm thanh: không thể phát âm thanh.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>Không thể phát tập tin đa phương tiện này</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>Tập tin kết thúc sớm: nội dung đa phương tiện dừng ở %1 trên %2.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>Định dạng hoặc codec của tập tin không được hỗ trợ.</translation>
    </message>
</context>
</TS>
