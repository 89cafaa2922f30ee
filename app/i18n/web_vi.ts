<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>Máy tính</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>Máy tính bảng</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>Di động</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>Liên kết này dẫn ra ngoài thư mục của trang nên không được mở.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>Không thể mở liên kết.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>Mở địa chỉ web này?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>Trang đã thay đổi đích đến của liên kết này. Nó sẽ mở trong trình duyệt của bạn.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>Không thể hiển thị trang.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>Trang đã ngừng hoạt động. Hãy tải lại để hiển thị lại.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>Trang không phản hồi.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>Không thể khôi phục vị trí cuộn của trang.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>Không thể thiết lập quy tắc an toàn của trang nên trang không được hiển thị.</translation>
    </message>
</context>
</TS>
