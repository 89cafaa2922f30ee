<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>Quá trình kiểm tra mất quá nhiều thời gian và đã bị dừng.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>Công cụ kiểm tra đã báo lỗi.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>Thao tác này không khả dụng trong bản xem nhanh.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>Không thể đọc tập tin nén. Có thể nó bị hỏng hoặc ở định dạng không được hỗ trợ.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>Tập tin nén chứa một thành phần có tên không phải là đường dẫn tương đối an toàn.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>Tập tin nén liệt kê cùng một đường dẫn thành phần nhiều lần.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>Tập tin nén chứa liên kết hoặc tập tin đặc biệt; chúng sẽ không được giải nén hay mở.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>Tập tin nén này dùng định dạng hoặc phương thức nén không đọc được ở đây.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>Không có bộ giải nén zstd cần cho tập tin nén này.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Thành phần này quá lớn để xem trước, hoặc không rõ kích thước.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>Đã có một mục cùng tên trong thư mục đích.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>Không thể đọc thư mục.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>Không thể đọc trạng thái quản lý phiên bản.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Tên không được phép</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message id="project.swift">
        <source>Swift</source>
        <translation>Swift</translation>
    </message>
    <message id="project.node">
        <source>Node.js</source>
        <translation>Node.js</translation>
    </message>
    <message id="project.python">
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message id="project.rust">
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message id="project.go">
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message id="project.docker">
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message id="project.make">
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message id="bundle.invalid_plist">
        <source>The property list could not be read.</source>
        <translation>Không thể đọc danh sách thuộc tính.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>Tập tin không phải là ảnh ISO 9660.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>Siêu dữ liệu của gói không phải là XML hợp lệ.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>Gói không chứa tập tin PackageInfo hay Distribution.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Không thể đánh giá Gatekeeper và công chứng trên Linux: công cụ đánh giá và dịch vụ vé của Apple không có ở đây.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>Hộp cát ứng dụng</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Runtime tăng cường</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Kết nối mạng đi</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Kết nối mạng đến</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Máy ảnh</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Micrô</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Truy cập tập tin</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Chia sẻ chuỗi khóa</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Sự kiện Apple</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Vị trí</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Danh bạ</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Lịch</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Thư viện ảnh</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>In</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>Nhóm ứng dụng</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Một phần mã không có chữ ký.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Một trang mã không khớp với chữ ký của nó.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Một phần đã ký của ứng dụng không khớp với chữ ký của nó.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Một tài nguyên đã niêm phong bị thay đổi.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Thiếu một tài nguyên đã niêm phong.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>Một tập tin đã được thêm vào sau khi tài nguyên được niêm phong.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>Không thể xác minh chữ ký bằng các chứng chỉ của nó.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>Chữ ký mã bị hỏng.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Được chấp nhận</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Bị từ chối</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Chưa xác nhận</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Đã công chứng</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Chưa công chứng</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Đã ký</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Ký ad hoc</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Chưa ký</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Chữ ký không hợp lệ</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple silicon</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
</context>
</TS>
