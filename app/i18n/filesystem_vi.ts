<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Đã nén</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Nén</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Chép đường dẫn</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Đã giải nén</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Giải nén</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Đã giải nén</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>Không thể xem trước mục này.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Giải nén mục…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Một phần</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 thay đổi</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Không thay đổi</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 thay đổi</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 mục, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 mục, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>Hơn %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>Thư mục chứa nhiều mục hơn số đã đếm, hoặc không đọc được một số mục.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Thư mục cha</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>Mở README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Mở trong cửa sổ dòng lệnh</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>Chưa cài ứng dụng dòng lệnh nào.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Ảnh</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Tập tin nén</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Mở rộng</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Đã cài phông chữ</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Phông chữ này là bản sao tạm thời từ một tập tin nén. Hãy giải nén trước, rồi cài đặt.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>Không thể cài đặt phông chữ.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Một phông chữ cùng tên đã được cài trong thư mục phông chữ của bạn.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>Chưa thiết lập trình xem phông chữ cho loại tập tin này.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>Không thể khởi động trình xem phông chữ.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Chỉ đọc</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Chưa gắn kết</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Chưa cài đặt</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Bản dựng</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Hệ thống tối thiểu</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Kiến trúc</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Chữ ký</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Nhóm</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Cơ quan cấp chứng nhận</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Công chứng</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Báo cáo</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Đang đánh giá…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Khả năng</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>Không khai báo khả năng nào</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Quyền hạn</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Gói nhúng</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Framework</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Phần bổ sung</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Dịch vụ</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Mục đăng nhập</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Ảnh đĩa</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Kích thước nội dung</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Đã mã hóa</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Mã kiểm tra</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Phân vùng</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Chép mã băm</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Gói</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Định danh</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Vị trí</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Kích thước khi cài</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Dữ liệu tải</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 mục</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 mục</translation>
    </message>
</context>
</TS>
