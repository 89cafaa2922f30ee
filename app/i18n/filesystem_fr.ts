<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Compressé</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Décompressé</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Extraire</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Extrait</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>Cet élément ne peut pas être prévisualisé.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Extraire l’élément…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Partiel</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 modifications</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Aucune modification</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 modification</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 élément, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 éléments, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>Plus de %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>Le dossier contient plus d’entrées que celles comptées, ou certaines n’ont pas pu être lues.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>Ouvrir le README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Ouvrir dans un terminal</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>Aucune application de terminal n’est installée.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Police installée</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Cette police est une copie temporaire issue d’une archive. Extrayez-la d’abord, puis installez-la.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>La police n’a pas pu être installée.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Une police de ce nom est déjà installée dans votre dossier de polices.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>Aucune visionneuse de polices n’est configurée pour ce type de fichier.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>La visionneuse de polices n’a pas pu être lancée.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Non monté</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Non installé</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Système minimum</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Autorités</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Notarisation</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Évaluation…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Capacités</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>Aucune capacité déclarée</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Droits</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Paquets intégrés</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Frameworks</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Greffons</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Éléments d’ouverture</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Image disque</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Taille du contenu</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Chiffré</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Partitions</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Copier l’empreinte</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Paquets</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Identifiant</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Taille installée</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Contenu</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
</context>
</TS>
