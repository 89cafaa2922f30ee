<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>圧縮後</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>圧縮</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>展開後</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>展開</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>展開済み</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>この項目はプレビューできません。</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>項目を展開…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>一部のみ</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 件の変更</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>変更なし</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 件の変更</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 項目、%1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 項目、%2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>%1 以上</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>このフォルダーには数えた以上の項目があるか、一部を読み込めませんでした。</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>親フォルダー</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>README を開く</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>端末で開く</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>端末アプリケーションがインストールされていません。</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>アーカイブ</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>フォントをインストールしました</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>このフォントはアーカイブからの一時的なコピーです。先に展開してからインストールしてください。</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>フォントをインストールできませんでした。</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>この名前のフォントはすでにフォントフォルダーにインストールされています。</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>この種類のファイル用のフォントビューアーが設定されていません。</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>フォントビューアーを起動できませんでした。</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>読み取り専用</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>マウントされていません</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>インストールされていません</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>ビルド</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>最小システム</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>認証局</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>公証</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>評価中…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>機能</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>宣言された機能はありません</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>エンタイトルメント</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>埋め込みバンドル</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>フレームワーク</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>プラグイン</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>ログイン項目</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>ディスクイメージ</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>内容のサイズ</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>暗号化</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>チェックサム</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>パーティション</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>ダイジェストをコピー</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>パッケージ</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>識別子</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>インストール後のサイズ</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>ペイロード</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 項目</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 項目</translation>
    </message>
</context>
</TS>
