<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>A atualização foi cancelada.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>Não foi possível baixar a atualização.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>Não foi possível descompactar a atualização baixada, e ela não foi instalada.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>Não foi possível ler as informações da atualização.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>Não foi possível instalar a atualização. O Brevix ficou como estava.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>O Brevix não pode se atualizar na pasta em que está instalado.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>Não foi possível acessar o servidor de atualizações.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>Nenhuma atualização disponível.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>As atualizações de software não estão configuradas para esta cópia do Brevix.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>A atualização foi instalada, mas o Brevix não conseguiu reiniciar. Saia e abra o Brevix novamente.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>A atualização baixada não está assinada pelos desenvolvedores do Brevix e não foi instalada.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>A atualização baixada não é uma cópia completa do Brevix e não foi instalada.</translation>
    </message>
</context>
</TS>
