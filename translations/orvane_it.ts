<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>orvane %1
Copyright (c) 2026 L&apos;équipe Orvane
Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.
</source>
        <translation>orvane %1
Copyright (c) 2026 Il team di Orvane
Licenza MIT: puoi modificare e ridistribuire liberamente questo gioco.
NON c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>orvane : option non reconnue « %1 »
</source>
        <translation>orvane: opzione non riconosciuta «%1»
</translation>
    </message>
    <message>
        <source>orvane : opérande superflu « %1 »
</source>
        <translation>orvane: operando in più «%1»
</translation>
    </message>
    <message>
        <source>Saisissez « orvane --help » pour plus d&apos;informations.
</source>
        <translation>Usa «orvane --help» per maggiori informazioni.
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
        <translation>Uso: orvane [OPZIONE]...
Slot machine per un giocatore: punta da 1 a %1&#xa0;€ e tira la leva.

      --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce

Sono accettate anche le opzioni di visualizzazione di Qt, come -platform,
-display o -style: vedi orvane(6).

Sito web: &lt;https://orvane.example&gt;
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
        <translation>Credito 100&#xa0;€</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Gains - Meilleur Score - A propos</source>
        <translation>Vincite, record e informazioni su Orvane</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Rouleau %1</source>
        <translation>Rullo %1</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Gira</translation>
    </message>
    <message>
        <source>Mise € </source>
        <translation>Puntata </translation>
    </message>
    <message>
        <source>Mise</source>
        <translation>Puntata</translation>
    </message>
    <message>
        <source>Banque </source>
        <translation>Credito </translation>
    </message>
    <message>
        <source>Ca roule ...</source>
        <translation>I rulli girano…</translation>
    </message>
    <message>
        <source>Gagné %1 €</source>
        <translation>Hai vinto %1&#xa0;€</translation>
    </message>
    <message>
        <source>Jackpot !!! Gagné %1 €</source>
        <translation>Jackpot! Hai vinto %1&#xa0;€</translation>
    </message>
    <message>
        <source>Perdu !</source>
        <translation>Nessuna vincita</translation>
    </message>
    <message>
        <source>%1 - Banque %2 €</source>
        <translation>%1 – Credito %2&#xa0;€</translation>
    </message>
    <message>
        <source>Réalisé par : %1</source>
        <translation>Detenuto da: %1</translation>
    </message>
    <message>
        <source>La banque est vide : le prochain lancer termine la partie</source>
        <translation>Credito esaurito: il prossimo giro chiude la partita</translation>
    </message>
    <message>
        <source>Bravo ! - Meilleur score !</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fine partita</translation>
    </message>
    <message>
        <source>Faillite ! La banque ne fait pas de crédit !</source>
        <translation>Bancarotta! Il banco non fa credito!</translation>
    </message>
    <message>
        <source>Le meilleur score n&apos;a pas pu être enregistré dans le fichier de réglages :
%1</source>
        <translation>Impossibile salvare il record nel file delle impostazioni:
%1</translation>
    </message>
    <message>
        <source>Banque %1 - Mise € %2</source>
        <translation>Credito %1 – Puntata %2&#xa0;€</translation>
    </message>
    <message>
        <source>Dernier lancer : %1</source>
        <translation>Ultimo giro: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>Bravo ! - Vous quittez avec%1.</source>
        <translation>Lasci la partita con %1.</translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>La mise maxi est de %1 Euros</source>
        <translation>Puntata massima: %1&#xa0;€</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Meilleur Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Bravo vous avez réalisé le meilleur score !!!</source>
        <translation>Complimenti, hai battuto il record!</translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>Anonyme</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <source>Pour valider : Tab, puis Entrée sur le bouton OK</source>
        <translation>Per confermare premi Tab, poi Invio sul pulsante OK</translation>
    </message>
</context>
<context>
    <name>SafeFileReplacement</name>
    <message>
        <source>orvane : %1 : le meilleur score est enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque
</source>
        <translation>orvane: %1: il record è stato salvato, ma non è stato possibile scrivere la sua cartella sul disco
</translation>
    </message>
</context>
<context>
    <name>SdlClipPlayer</name>
    <message>
        <source>Effets sonores</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>orvane : pas de son : %1
</source>
        <translation>orvane: audio non disponibile: %1
</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane : aucun affichage graphique disponible, lancez le jeu depuis une session de bureau.
</source>
        <translation>orvane: nessun ambiente grafico disponibile; avvia il gioco da una sessione desktop.
</translation>
    </message>
</context>
<context>
    <name>SymbolPictures</name>
    <message>
        <source>Citron</source>
        <translation>Limone</translation>
    </message>
    <message>
        <source>Cerise</source>
        <translation>Ciliegia</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancia</translation>
    </message>
    <message>
        <source>Prune</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <source>Cloche</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Étoile</source>
        <translation>Stella</translation>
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
        <translation>Vincite, record e informazioni su Orvane</translation>
    </message>
    <message>
        <source>Les gains - Pour 1 € </source>
        <translation>Vincite per 1&#xa0;€ puntato </translation>
    </message>
    <message>
        <source>Meilleur Score </source>
        <translation>Record </translation>
    </message>
    <message>
        <source>A propos </source>
        <translation>Informazioni </translation>
    </message>
    <message>
        <source>Réalisé par</source>
        <translation>Detenuto da</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Orvane Version %1</source>
        <translation>Orvane versione %1</translation>
    </message>
    <message>
        <source>L&apos;équipe Orvane - Décembre 2026</source>
        <translation>Il team di Orvane, dicembre 2026</translation>
    </message>
    <message>
        <source>Url : %1</source>
        <translation>Sito web: %1</translation>
    </message>
    <message>
        <source>E-Mail : %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée.</source>
        <translation>Fai una donazione con PayPal: gratis, veloce e sicuro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 Euros</source>
        <translation>%1&#xa0;€</translation>
    </message>
    <message>
        <source>Remplace n&apos;importe quelle image dans les deux dernières colonnes.</source>
        <translation>Vale come qualsiasi simbolo sul secondo e sul terzo rullo</translation>
    </message>
    <message>
        <source> * Les gains sont multipliés par la mise</source>
        <translation>Le vincite si moltiplicano per la puntata</translation>
    </message>
    <message>
        <source>Meilleur Score %1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>Réalisé par %1</source>
        <translation>Detenuto da: %1</translation>
    </message>
    <message>
        <source>:/pictures/donate.png</source>
        <translation>:/pictures/donate_en.png</translation>
    </message>
</context>
</TS>
