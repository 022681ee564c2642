<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>orvane %1
Copyright (c) 2026 L&apos;équipe Orvane
Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.
</source>
        <translation>orvane %1
Copyright (c) 2026 Equipe Orvane
Licença MIT: você pode modificar e redistribuir este jogo livremente.
NÃO HÁ NENHUMA GARANTIA, até onde a lei permitir.
</translation>
    </message>
    <message>
        <source>orvane : option non reconnue « %1 »
</source>
        <translation>orvane: opção não reconhecida “%1”
</translation>
    </message>
    <message>
        <source>orvane : opérande superflu « %1 »
</source>
        <translation>orvane: operando a mais “%1”
</translation>
    </message>
    <message>
        <source>Saisissez « orvane --help » pour plus d&apos;informations.
</source>
        <translation>Use “orvane --help” para mais informações.
</translation>
    </message>
    <message>
        <source>Utilisation : orvane [OPTION]...
Bandit manchot pour un joueur : misez de 1 à %1 € et tirez le levier.

      --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Les options de Qt pour l&apos;affichage sont acceptées aussi, comme -platform,
-display ou -style : voir orvane(6).

Page d&apos;accueil : &lt;https://orvane.example&gt;
</source>
        <translation>Uso: orvane [OPÇÃO]...
Caça-níquel para um jogador: aposte de €&#xa0;1 a €&#xa0;%1 e puxe a alavanca.

      --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

As opções de exibição do Qt, como -platform, -display e -style, também
são aceitas; veja orvane(6).

Site: &lt;https://orvane.example&gt;
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvane v%1</source>
        <translation>Orvane v%1</translation>
    </message>
    <message>
        <source>Banque 100 €</source>
        <translation>Saldo €&#xa0;100</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Gains - Meilleur Score - A propos</source>
        <translation>Prêmios, recorde e sobre o Orvane</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Rouleau %1</source>
        <translation>Rolo %1</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Mise € </source>
        <translation>Aposta </translation>
    </message>
    <message>
        <source>Mise</source>
        <translation>Aposta</translation>
    </message>
    <message>
        <source>Banque </source>
        <translation>Saldo </translation>
    </message>
    <message>
        <source>Ca roule ...</source>
        <translation>Girando…</translation>
    </message>
    <message>
        <source>Gagné %1 €</source>
        <translation>Você ganhou €&#xa0;%1</translation>
    </message>
    <message>
        <source>Jackpot !!! Gagné %1 €</source>
        <translation>Jackpot! Você ganhou €&#xa0;%1</translation>
    </message>
    <message>
        <source>Perdu !</source>
        <translation>Não foi dessa vez</translation>
    </message>
    <message>
        <source>%1 - Banque %2 €</source>
        <translation>%1 – Saldo €&#xa0;%2</translation>
    </message>
    <message>
        <source>Réalisé par : %1</source>
        <translation>Recordista: %1</translation>
    </message>
    <message>
        <source>La banque est vide : le prochain lancer termine la partie</source>
        <translation>Seu saldo acabou: o próximo giro encerra a partida</translation>
    </message>
    <message>
        <source>Bravo ! - Meilleur score !</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Faillite ! La banque ne fait pas de crédit !</source>
        <translation>Você faliu! A banca não vende fiado.</translation>
    </message>
    <message>
        <source>Le meilleur score n&apos;a pas pu être enregistré dans le fichier de réglages :
%1</source>
        <translation>Não foi possível salvar o recorde no arquivo de configurações:
%1</translation>
    </message>
    <message>
        <source>Banque %1 - Mise € %2</source>
        <translation>Saldo %1 – Aposta €&#xa0;%2</translation>
    </message>
    <message>
        <source>Dernier lancer : %1</source>
        <translation>Último giro: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Recorde: %1</translation>
    </message>
    <message>
        <source>Bravo ! - Vous quittez avec%1.</source>
        <translation>Você sai do jogo com %1.</translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>La mise maxi est de %1 Euros</source>
        <translation>Aposta máxima: €&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Meilleur Score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Bravo vous avez réalisé le meilleur score !!!</source>
        <translation>Parabéns, você bateu o recorde!</translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Recorde: %1</translation>
    </message>
    <message>
        <source>Anonyme</source>
        <translation>Anônimo</translation>
    </message>
    <message>
        <source>Pour valider : Tab, puis Entrée sur le bouton OK</source>
        <translation>Para confirmar, tecle Tab e depois Enter no botão OK</translation>
    </message>
</context>
<context>
    <name>SafeFileReplacement</name>
    <message>
        <source>orvane : %1 : le meilleur score est enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque
</source>
        <translation>orvane: %1: o recorde foi salvo, mas não foi possível gravar a pasta dele no disco
</translation>
    </message>
</context>
<context>
    <name>SdlClipPlayer</name>
    <message>
        <source>Effets sonores</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>orvane : pas de son : %1
</source>
        <translation>orvane: sem som: %1
</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane : aucun affichage graphique disponible, lancez le jeu depuis une session de bureau.
</source>
        <translation>orvane: nenhum ambiente gráfico disponível; inicie o jogo em uma sessão gráfica.
</translation>
    </message>
</context>
<context>
    <name>SymbolPictures</name>
    <message>
        <source>Citron</source>
        <translation>Limão</translation>
    </message>
    <message>
        <source>Cerise</source>
        <translation>Cereja</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Prune</source>
        <translation>Ameixa</translation>
    </message>
    <message>
        <source>Cloche</source>
        <translation>Sino</translation>
    </message>
    <message>
        <source>Étoile</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>BAR</source>
        <translation>BAR</translation>
    </message>
</context>
<context>
    <name>WinningsWindow</name>
    <message>
        <source>Les Gains - Meilleur Score - A propos</source>
        <translation>Prêmios, recorde e sobre o Orvane</translation>
    </message>
    <message>
        <source>Les gains - Pour 1 € </source>
        <translation>Prêmios por aposta de €&#xa0;1 </translation>
    </message>
    <message>
        <source>Meilleur Score </source>
        <translation>Recorde </translation>
    </message>
    <message>
        <source>A propos </source>
        <translation>Sobre </translation>
    </message>
    <message>
        <source>Réalisé par</source>
        <translation>Recordista</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Orvane Version %1</source>
        <translation>Orvane versão %1</translation>
    </message>
    <message>
        <source>L&apos;équipe Orvane - Décembre 2026</source>
        <translation>Equipe Orvane, dez. de 2026</translation>
    </message>
    <message>
        <source>Url : %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>E-Mail : %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée.</source>
        <translation>Faça uma doação com o PayPal: grátis, rápido e seguro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 Euros</source>
        <translation>€&#xa0;%1</translation>
    </message>
    <message>
        <source>Remplace n&apos;importe quelle image dans les deux dernières colonnes.</source>
        <translation>Vale por qualquer símbolo no segundo e no terceiro rolo</translation>
    </message>
    <message>
        <source> * Les gains sont multipliés par la mise</source>
        <translation>Os prêmios são multiplicados pela aposta</translation>
    </message>
    <message>
        <source>Meilleur Score %1</source>
        <translation>Recorde: %1</translation>
    </message>
    <message>
        <source>Réalisé par %1</source>
        <translation>Recordista: %1</translation>
    </message>
    <message>
        <source>:/pictures/donate.png</source>
        <translation>:/pictures/donate_en.png</translation>
    </message>
</context>
</TS>
