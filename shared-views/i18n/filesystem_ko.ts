<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · 압축 시 %2</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>비어 있음</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>다람쥐 헌 쳇바퀴에 타고파</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; 한글 가나다 — “조용한” façade</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>팬그램</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>혼합</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>숫자</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>내용을 입력하십시오</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>PostScript 이름</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>패밀리</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>스타일</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>글리프</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>디자이너</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>제조사</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>비트맵 크기</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>문자</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>라틴 문자</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>확장 라틴 문자</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>숫자 및 통화</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>기호 및 문장 부호</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>기타 문자</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · 글리프 %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>이 글꼴에는 문자가 없습니다.</translation>
    </message>
</context>
</TS>
